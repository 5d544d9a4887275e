#pragma once

#include "async/service.h"
#include "common/non_copyable.h"

namespace Host {

/// Makes `service`, which is not owned and may be null, the answer of `GetAsyncService` to the end of the scope.
/// Scopes nest; outside all of them there is no service. No operation may be under way when one begins or ends.
class ScopedAsyncService : Common::NonCopyable {
 public:
  explicit ScopedAsyncService(Async::Service* service);
  ~ScopedAsyncService();

 private:
  Async::Service* const previous_;
};

}  // namespace Host
