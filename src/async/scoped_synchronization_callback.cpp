/*
 * Chooses where callback chains are kept, asking for the service anew on each call; a push and its
 * pop need the same answer.
 */
#include "async/scoped_synchronization_callback.h"

#include "async/host_imports.h"

namespace Async {
namespace {

TlsSynchronizationCallbackStorage moduleStorage;

}  // namespace

SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() {
  Service* service = GetAsyncServiceInstance();
  return service ? service->GetSynchronizationCallbackStorage() : &moduleStorage;
}

}  // namespace Async
