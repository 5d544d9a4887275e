#include "common/recursive_lock.h"

#include "common/semaphore.h"

namespace Common {
namespace {

/// Stands in for the semaphore while the owner decides whether to free it.
Semaphore* BeingReplaced() { return reinterpret_cast<Semaphore*>(~std::uintptr_t{0}); }

}  // namespace

void RecursiveLock::Lock() noexcept {
  // The owner needs no ordering: a thread finds its own id there only when it has put it there itself.
  const std::uint64_t self = CurrentThreadId();
  if (count_.fetch_add(1) != 0 && owner_.load(std::memory_order_relaxed) != self)
    GetSemaphore().Wait();

  owner_.store(self, std::memory_order_relaxed);
  ++recursion_;
  if (releasing_)
    ReleaseIdleSemaphore();
}

void RecursiveLock::Unlock() noexcept {
  const bool last = --recursion_ == 0;
  if (last)
    owner_.store(NO_THREAD, std::memory_order_relaxed);
  if (count_.fetch_sub(1) > 1 && last)
    GetSemaphore().Post();
}

void RecursiveLock::Destroy() noexcept {
  Lock();
  releasing_ = true;
  ReleaseIdleSemaphore();
  Unlock();
}

Semaphore& RecursiveLock::GetSemaphore() noexcept {
  // The count already promises a hand-over, so there is no backing out: without memory this keeps trying.
  for (;;) {
    Semaphore* current = semaphore_.load();
    if (current == BeingReplaced())
      continue;
    if (current)
      return *current;

    Semaphore* created = Semaphore::Create();
    if (created && !semaphore_.compare_exchange_strong(current, created))
      Semaphore::Destroy(created);
  }
}

void RecursiveLock::ReleaseIdleSemaphore() noexcept {
  Semaphore* current = semaphore_.exchange(BeingReplaced());
  const bool awaited = recursion_ < count_.load();
  semaphore_.store(awaited ? current : nullptr);
  if (!awaited)
    Semaphore::Destroy(current);
}

}  // namespace Common
