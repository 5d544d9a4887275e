#pragma once

#include <semaphore.h>

#include "common/non_copyable.h"

namespace Common {

/// An unnamed POSIX semaphore in a block of its own, so that it can be published through an atomic pointer.
class Semaphore : NonCopyable {
 public:
  /// With a count of zero; null when memory is short.
  static Semaphore* Create() noexcept;

  /// Accepts null.
  static void Destroy(Semaphore* semaphore) noexcept;

  /// Returns only once it has taken a post, whatever interrupts it.
  void Wait() noexcept;
  void Post() noexcept;

 private:
  Semaphore();
  ~Semaphore();

  sem_t semaphore_{};
};

}  // namespace Common
