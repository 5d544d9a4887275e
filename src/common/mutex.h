#pragma once

#include <pthread.h>

#include "common/non_copyable.h"

namespace Common {

/// A recursive POSIX mutex.
class Mutex : NonCopyable {
 public:
  constexpr Mutex() = default;
  ~Mutex();

  /// Both return the system's result. Unlocking a mutex that the thread does not own is reported as an assertion.
  int Lock() noexcept;
  int Unlock() noexcept;

  /// For waiting on a condition variable, with the mutex locked exactly once.
  pthread_mutex_t* GetNativeHandle() noexcept { return &mutex_; }

 private:
  pthread_mutex_t mutex_ = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

}  // namespace Common
