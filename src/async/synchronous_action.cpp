/*
 * Runs an action's body inline and completes the handler with its result, turning a thrown
 * `Common::Error` into a described failure.
 */
#include "async/synchronous_action.h"

#include "async/error_codes.h"
#include "async/operation_description.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/synchronous_action", 0x30ad4f7563758c33};

}  // namespace

std::shared_ptr<Job> SynchronousAction::Perform(ActionHandler& handler) {
  const TextDescription description(ERROR_SYNCHRONOUS_EXCEPTION, Common::GetText(TEXT_SYNCHRONOUS_EXCEPTION),
                                    Common::GetText(TEXT_SYNCHRONOUS_STD_EXCEPTION),
                                    Common::GetText(TEXT_SYNCHRONOUS_UNKNOWN_EXCEPTION), SOURCE.At("Perform", 25));
  CompleteWithSafeCall([this] { return RunWithContext(); }, description, handler);
  // The body has already finished, so there is no job left to cancel.
  return nullptr;
}

Common::Error SynchronousAction::RunWithContext() {
  const Common::Error result = PerformSynchronously();
  // Runs inside the safe call too, so an error thrown by `ApplyContext` is handled like one from
  // the body.
  return result.Failed() ? ApplyContext(result) : result;
}

}  // namespace Async
