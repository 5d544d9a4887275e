#include "async/tail_recursion_controller.h"

#include <cstdint>
#include <utility>

#include "async/silent_work_adaptor.h"
#include "async/synchronization_fork.h"
#include "common/scoped_lock.h"
#include "common/thread_id.h"

namespace Async {

/// Watches one pass, and forks the next when that is requested and this one is held up.
class TailRecursionController::ProcessingDetachment final : public SynchronizationFork {
 public:
  explicit ProcessingDetachment(TailRecursionController& controller) : controller_(controller) {}

  ~ProcessingDetachment() override {
    Unlist();
    StopMetronome();
  }

  bool IsOnThisThread() const { return thread_ == Common::CurrentThreadId(); }

  void StartMetronomeOnce() {
    if (!std::exchange(metronomeStarted_, true))
      StartMetronome();
  }

  ProcessingDetachment* older = nullptr;

 private:
  void Unlist() {
    const Common::ScopedLock lock(controller_.mutex_);
    ProcessingDetachment** link = &controller_.passes_;
    while (*link && *link != this)
      link = &(*link)->older;
    if (*link)
      *link = older;
  }

  bool ShouldFork() override {
    const Common::ScopedLock lock(controller_.mutex_);
    return controller_.pending_;
  }

  std::unique_ptr<Work> CreateForkWork() override {
    return MakeSilentWork([&controller = controller_] { controller.Run(); }, controller_.GetSelf());
  }

  TailRecursionController& controller_;
  const std::uint64_t thread_ = Common::CurrentThreadId();
  bool metronomeStarted_ = false;
};

bool TailRecursionController::Continue() {
  const std::shared_ptr<void> self = GetSelf();
  if (ProcessingDetachment* pass = MarkPending()) {
    pass->StartMetronomeOnce();
    return false;
  }
  Run();
  return true;
}

void TailRecursionController::Run() {
  std::shared_ptr<void> self;
  for (;;) {
    ProcessingDetachment detachment(*this);
    if (!TakePending(detachment))
      return;
    if (!self)
      self = GetSelf();
    Process();
  }
}

TailRecursionController::ProcessingDetachment* TailRecursionController::MarkPending() {
  const Common::ScopedLock lock(mutex_);
  pending_ = true;
  ProcessingDetachment* pass = passes_;
  while (pass && !pass->IsOnThisThread())
    pass = pass->older;
  return pass;
}

bool TailRecursionController::TakePending(ProcessingDetachment& detachment) {
  const Common::ScopedLock lock(mutex_);
  if (!std::exchange(pending_, false))
    return false;
  detachment.older = std::exchange(passes_, &detachment);
  return true;
}

}  // namespace Async
