#pragma once

/// What the asynchronous framework takes from the host's process.

#include "async/service.h"

/// Stores the host's service, which stays the host's, or leaves the null that it finds. Called from any thread and at
/// every use; the answer must not change while an operation of the library is under way.
extern "C" [[gnu::visibility("default")]] void GetAsyncService(Async::Service** service);

namespace Async {

/// Null when the host has no service.
inline Service* GetAsyncServiceInstance() {
  Service* service = nullptr;
  GetAsyncService(&service);
  return service;
}

}  // namespace Async
