#pragma once

#include <cstdint>

#include "common/mutex.h"
#include "common/non_copyable.h"

namespace Common {

/// Lets threads wait for a signal. With automatic reset one signal releases one thread, the one that has waited
/// longest, or else the next to come. With manual reset it releases all, now and for ever. Allocates nothing.
class Event : NonCopyable {
 public:
  static constexpr std::uint32_t NO_LIMIT = 0xFFFFFFFF;

  Event(bool manualReset, bool signalled) : manualReset_(manualReset), signalled_(signalled) {}

  /// Nobody may be waiting. A thread whose wait has returned may destroy the event while `Set` is still returning.
  ~Event();

  void Set() noexcept;

  /// Returns false when the time, which follows the wall clock, has run out.
  bool Wait(std::uint32_t milliseconds) noexcept;
  bool WaitForever() noexcept { return Wait(NO_LIMIT); }

 private:
  class Waiter;

  /// The link of the list that points to `waiter`; for null, the one at its end.
  Waiter*& FindLink(const Waiter* waiter);

  Mutex mutex_;
  Waiter* waiters_ = nullptr;  ///< In the order of arrival, each on the stack of its thread.
  const bool manualReset_;
  bool signalled_;
};

}  // namespace Common
