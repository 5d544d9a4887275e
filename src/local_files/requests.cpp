/*
 * Starts work on the async service, and throws on a null service before any work has begun. When
 * called inside `StartRequest`, that error completes the handler, so the requester still gets its
 * answer there.
 */
#include "local_files/requests.h"

#include <utility>

#include "async/quantum_work_adaptor.h"
#include "local_files/error_codes.h"

namespace PvxFileItemProvider {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/providers/file_item_provider/common/impl/requests",
                                    0x48d2e7b5190c6fa3};

}  // namespace

std::shared_ptr<Async::Job> StartWork(Async::Service* service, std::unique_ptr<Async::QuantumWork> work,
                                      Async::ActionHandler& handler) {
  if (!service)
    throw Common::Error(ERROR_NO_SERVICE, Common::GetText(TEXT_NO_SERVICE), SOURCE.At("StartWork", __LINE__));
  return Async::ExecuteQuantumWork(*service, std::move(work), handler);
}

}  // namespace PvxFileItemProvider
