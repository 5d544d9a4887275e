#pragma once

/// What the asynchronous framework takes from the host's process.

#include "async/service.h"

/// Stores the host's service, which stays the host's, or leaves the null that it finds. Called from any thread; the
/// answer must not change while an operation of the library is under way. The file provider calls it once, when it is
/// made, and runs its requests on that service until it is released, so the service must live as long; a provider made
/// while the answer was null fails every request for items, also once a service has come. The rest of the library
/// calls it at every use.
extern "C" [[gnu::visibility("default")]] void GetAsyncService(Async::Service** service);

namespace Async {

/// Null when the host has no service.
inline Service* GetAsyncServiceInstance() {
  Service* service = nullptr;
  GetAsyncService(&service);
  return service;
}

}  // namespace Async
