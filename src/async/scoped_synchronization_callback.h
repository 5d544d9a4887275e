#pragma once

#include "async/synchronization_callback.h"

namespace Async {

/// The storage of the host's service; without a service, the module's own. Never null.
SynchronizationCallbackStorage* GetSynchronizationCallbackStorage();

/// Is the newest callback of the calling thread's chain for as long as it lives, which must be on that thread's stack.
class ScopedSynchronizationCallback : public SynchronizationCallback {
 public:
  ScopedSynchronizationCallback() { GetSynchronizationCallbackStorage()->Push(this); }
  ~ScopedSynchronizationCallback() override { GetSynchronizationCallbackStorage()->Pop(); }
};

}  // namespace Async
