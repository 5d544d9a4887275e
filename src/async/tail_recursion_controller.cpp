#include "async/tail_recursion_controller.h"

#include <utility>

#include "async/silent_work_adaptor.h"
#include "async/synchronization_fork.h"
#include "common/scope_exit.h"
#include "common/scoped_lock.h"

namespace Async {

/// Watches one pass, and forks the next when that is requested and this one is held up.
class TailRecursionController::ProcessingDetachment final : public SynchronizationFork {
 public:
  explicit ProcessingDetachment(TailRecursionController& controller) : controller_(controller) {}

  ~ProcessingDetachment() override {
    {
      const Common::ScopedLock lock(controller_.mutex_);
      if (controller_.current_ == this)
        controller_.current_ = nullptr;
    }
    StopMetronome();
  }

 private:
  bool ShouldFork() override {
    const Common::ScopedLock lock(controller_.mutex_);
    return controller_.pending_;
  }

  std::unique_ptr<Work> CreateForkWork() override {
    return MakeSilentWork([&controller = controller_] { controller.Run(); }, controller_.GetSelf());
  }

  TailRecursionController& controller_;
};

bool TailRecursionController::Continue() {
  const std::shared_ptr<void> self = GetSelf();
  ProcessingDetachment* detachment = nullptr;
  if (MarkPending(detachment)) {
    Run();
    return true;
  }
  if (detachment)
    detachment->StartMetronome();
  return false;
}

void TailRecursionController::Run() {
  std::shared_ptr<void> self;
  for (bool leaving = false;; leaving = true) {
    ProcessingDetachment detachment(*this);
    if (!TakePending(leaving, detachment))
      return;

    // An owner that has left would take its own later requests for re-entrant ones, and nobody would serve them.
    Common::ScopeExit resignOnException([this] { Resign(); });
    if (!self)
      self = GetSelf();
    Process();
    resignOnException.Dismiss();
  }
}

bool TailRecursionController::MarkPending(ProcessingDetachment*& detachment) {
  const Common::ScopedLock lock(mutex_);
  pending_ = true;
  detachment = std::exchange(current_, nullptr);
  return owner_ != Common::CurrentThreadId();
}

bool TailRecursionController::TakePending(bool leaving, ProcessingDetachment& detachment) {
  const Common::ScopedLock lock(mutex_);
  if (!std::exchange(pending_, false)) {
    if (leaving)
      Resign();
    return false;
  }
  owner_ = Common::CurrentThreadId();
  current_ = &detachment;
  return true;
}

void TailRecursionController::Resign() {
  const Common::ScopedLock lock(mutex_);
  if (owner_ == Common::CurrentThreadId())
    owner_ = Common::NO_THREAD;
}

}  // namespace Async
