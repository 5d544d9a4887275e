#pragma once

#include "common/non_copyable.h"

namespace Common {

/// Holds a `Mutex` or a `RecursiveLock` to the end of the scope.
template <typename Lockable>
class [[nodiscard]] ScopedLock : NonCopyable {
 public:
  explicit ScopedLock(Lockable& lock) : lock_(lock) { lock_.Lock(); }
  ~ScopedLock() { lock_.Unlock(); }

 private:
  Lockable& lock_;
};

}  // namespace Common
