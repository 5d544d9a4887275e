#pragma once

/// Each thread has a chain of callbacks, which the host notifies before the thread blocks, so that work which the
/// thread has taken on can go elsewhere. All of this is inline because a host's storage needs it too.

#include <atomic>
#include <cstdint>

#include "common/non_copyable.h"
#include "common/safe_assert.h"
#include "common/standard_library_abi.h"
#include "common/tls.h"

namespace Async {

class SynchronizationCallback : Common::NonCopyable {
 public:
  virtual ~SynchronizationCallback() = default;

  /// The next older callback of the chain, or null. It is set once.
  virtual SynchronizationCallback* GetNext() { return next_; }
  virtual void SetNext(SynchronizationCallback* next) {
    if (next_)
      Common::AssertFailed("Next == 0", "enterprise/common/async/synchronization_callback", 103);
    next_ = next;
  }

  /// Returns true to keep the notification from the older callbacks.
  virtual bool OnSynchronize(void* context) = 0;

  /// While the level is above 0, notifications are counted but stop here, without a call.
  std::int32_t GetLevel() const { return level_; }
  std::uint32_t GetNotifications() const { return notifications_; }

  /// When this lifts the hold and notifications have been counted, one is replayed with a null context.
  void AdjustLevel(std::int32_t change) {
    const std::int32_t old = level_.fetch_add(change);
    if (old > 0 && old + change <= 0 && notifications_ != 0)
      NotifyChain(nullptr);
  }

  /// Notifies this callback and then the older ones.
  void NotifyChain(void* context) {
    SynchronizationCallback* callback = this;
    while (callback && callback->CountNotification() && !callback->OnSynchronize(context))
      callback = callback->GetNext();
  }

 protected:
  /// Returns false when the notification is held back. Any thread may call.
  bool CountNotification() {
    ++notifications_;
    return level_ <= 0;
  }

 private:
  SynchronizationCallback* next_ = nullptr;
  std::atomic<std::int32_t> level_{0};
  std::atomic<std::uint32_t> notifications_{0};
};

/// The chains of all threads; each operation acts on that of the calling thread. Callbacks are not owned.
class SynchronizationCallbackStorage : Common::NonCopyable {
 public:
  virtual ~SynchronizationCallbackStorage() = default;

  /// The newest callback, or null.
  virtual SynchronizationCallback* Top() = 0;

  /// The new top takes over the level of the old one. Neither throws; `Pop` answers null for an empty chain.
  virtual void Push(SynchronizationCallback* callback) = 0;
  virtual SynchronizationCallback* Pop() = 0;

  virtual void Notify(void* context) = 0;
};

class TlsSynchronizationCallbackStorage final : public SynchronizationCallbackStorage {
 public:
  SynchronizationCallback* Top() override {
    return static_cast<SynchronizationCallback*>(Common::Tls::Get(top_.GetSlot()));
  }

  void Push(SynchronizationCallback* callback) override {
    SynchronizationCallback* top = Top();
    if (top)
      callback->AdjustLevel(top->GetLevel());
    callback->SetNext(top);
    Common::Tls::Set(top_.GetSlot(), callback);
  }

  SynchronizationCallback* Pop() override {
    SynchronizationCallback* top = Top();
    SynchronizationCallback* next = top ? top->GetNext() : nullptr;
    // First, so that callbacks which a replayed notification pushes do not land on the one that is going.
    Common::Tls::Set(top_.GetSlot(), next);
    if (next)
      next->AdjustLevel(top->GetLevel() - next->GetLevel());
    return top;
  }

  void Notify(void* context) override {
    if (SynchronizationCallback* top = Top())
      top->NotifyChain(context);
  }

 private:
  const Common::Tls top_;
};

}  // namespace Async
