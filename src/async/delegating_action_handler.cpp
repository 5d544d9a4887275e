/*
 * Prepares a result for the delegate and hands it over; with no delegate set, the result is
 * dropped after a failed-assertion report.
 */
#include "async/delegating_action_handler.h"

#include "common/safe_assert.h"

namespace Async {
namespace {

constexpr const char* SOURCE_PATH = "enterprise/common/async/delegating_action_handler";

}  // namespace

Common::Error DelegatingActionHandler::SafeProcessResult(const Common::Error& result) {
  // Catches Common::Error alone; any other exception would leave through Completed.
  try {
    return ProcessResult(result);
  } catch (const Common::Error& thrown) {
    return Common::WithCause(thrown, result);
  }
}

void DelegatingActionHandler::CompleteDelegate(const Common::Error& result) {
  if (delegate_)
    delegate_->Completed(result);
  else
    Common::AssertFailed("Handler && \"Invalid Delegating Action Handler state.\"", SOURCE_PATH, 28);
}

}  // namespace Async
