#include <cerrno>
#include <chrono>
#include <ctime>

#include "common/event.h"
#include "common/safe_assert.h"
#include "common/scoped_lock.h"

namespace Common {
namespace {

constexpr const char* SOURCE_PATH = "core/common/unix/event_unix";

std::timespec DeadlineAfter(std::uint32_t milliseconds) {
  const std::chrono::nanoseconds deadline =
      std::chrono::system_clock::now().time_since_epoch() + std::chrono::milliseconds(milliseconds);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(deadline);
  return {seconds.count(), (deadline - seconds).count()};
}

}  // namespace

/// One blocked call of `Wait`. The event's mutex guards all of it, so a signal either finds it still listed and is
/// received, or finds it gone and goes elsewhere.
class Event::Waiter : NonCopyable {
 public:
  ~Waiter() { ::pthread_cond_destroy(&condition_); }

  /// Returns false when it has been woken before.
  bool Wake() {
    if (woken_)
      return false;
    woken_ = true;
    ::pthread_cond_signal(&condition_);
    return true;
  }

  bool Wait(Mutex& mutex) {
    while (!woken_) {
      if (::pthread_cond_wait(&condition_, mutex.GetNativeHandle()) != 0)
        AssertFailed("res == 0 || !\"pthread_cond_wait() failed\"", SOURCE_PATH, __LINE__);
    }
    return true;
  }

  bool WaitUntil(Mutex& mutex, const std::timespec& deadline) {
    while (!woken_ && ::pthread_cond_timedwait(&condition_, mutex.GetNativeHandle(), &deadline) != ETIMEDOUT) {
    }
    return woken_;
  }

  Waiter* next = nullptr;

 private:
  pthread_cond_t condition_ = PTHREAD_COND_INITIALIZER;
  bool woken_ = false;
};

Event::~Event() {
  const ScopedLock lock(mutex_);
  if (waiters_) {
    AssertFailed("EVENT_DATA.Waiters->empty() || !\"Destroying Event which is being Wait()'ed for\"", SOURCE_PATH,
                 __LINE__);
  }
}

void Event::Set() noexcept {
  const ScopedLock lock(mutex_);
  signalled_ = true;
  for (Waiter* waiter = waiters_; waiter && signalled_; waiter = waiter->next) {
    if (waiter->Wake())
      signalled_ = manualReset_;
  }
}

bool Event::Wait(std::uint32_t milliseconds) noexcept {
  const ScopedLock lock(mutex_);
  if (signalled_) {
    signalled_ = manualReset_;
    return true;
  }
  if (milliseconds == 0)
    return false;

  Waiter waiter;
  FindLink(nullptr) = &waiter;
  const bool woken =
      milliseconds == NO_LIMIT ? waiter.Wait(mutex_) : waiter.WaitUntil(mutex_, DeadlineAfter(milliseconds));
  FindLink(&waiter) = waiter.next;
  return woken;
}

Event::Waiter*& Event::FindLink(const Waiter* waiter) {
  Waiter** link = &waiters_;
  while (*link != waiter)
    link = &(*link)->next;
  return *link;
}

}  // namespace Common
