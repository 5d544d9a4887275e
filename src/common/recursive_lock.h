#pragma once

#include <atomic>
#include <cstdint>

#include "common/non_copyable.h"
#include "common/thread_id.h"

namespace Common {

class Semaphore;

/// A recursive lock for static data: it is `constinit`, and without contention locking and unlocking are one atomic
/// operation each, with no system call and no allocation.
class RecursiveLock : NonCopyable {
 public:
  constexpr RecursiveLock() = default;
  ~RecursiveLock() { Destroy(); }

  void Lock() noexcept;

  /// Only the owner may call.
  void Unlock() noexcept;

  /// Frees the semaphore that contention has made. The lock goes on working, and from now on frees the semaphore
  /// whenever an owner finds nobody waiting.
  void Destroy() noexcept;

 private:
  Semaphore& GetSemaphore() noexcept;
  void ReleaseIdleSemaphore() noexcept;

  std::atomic<std::int64_t> count_{0};  ///< The owner's depth plus the number of waiting threads.
  std::int64_t recursion_ = 0;          ///< The owner's depth.
  std::atomic<std::uint64_t> owner_{NO_THREAD};
  std::atomic<Semaphore*> semaphore_{nullptr};
  bool releasing_ = false;
};

}  // namespace Common
