#include "async/tail_recursion_controller.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "async/exception_description.h"
#include "async/metronome.h"
#include "async/silent_work_adaptor.h"
#include "async/synchronization_fork.h"
#include "common/scope_exit.h"
#include "common/scoped_lock.h"
#include "common/thread_id.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/tail_recursion_controller", 0x2f8e61c4b09d7a35};

void Reach(Detail::WatchMoment moment) {
  if (void (*seam)(Detail::WatchMoment) = Detail::watchSeam.load(std::memory_order_acquire))
    seam(moment);
}

}  // namespace

namespace Detail {
constinit std::atomic<void (*)(WatchMoment)> watchSeam{nullptr};
}  // namespace Detail

/// Forks the pending pass when the thread of this one is about to block.
class TailRecursionController::ProcessingDetachment final : public SynchronizationFork {
 public:
  ProcessingDetachment(TailRecursionController& controller, LoopWatch& watch)
      : controller_(controller), watch_(watch) {}

  ~ProcessingDetachment() override { Unlist(); }

  bool IsOnThisThread() const { return thread_ == Common::CurrentThreadId(); }

  /// Counts a metronome's tick as a notification. Returns false when notifications are held back.
  bool CountTick() { return CountNotification(); }

  LoopWatch& GetWatch() const { return watch_; }

  ProcessingDetachment* older = nullptr;

 private:
  void Unlist();

  bool ShouldFork() override {
    const Common::ScopedLock lock(controller_.mutex_);
    return controller_.pending_;
  }

  std::unique_ptr<Work> CreateForkWork() override { return controller_.MakeRunWork(); }

  TailRecursionController& controller_;
  LoopWatch& watch_;
  const std::uint64_t thread_ = Common::CurrentThreadId();
};

/// The metronome of one loop. A request made inside one of its passes starts a period, unless one is running, and that
/// period goes on over the passes that follow, so that passes which end soon after their request cost no timer. A
/// request that is still pending when a period ends, and was already pending when the period began, has waited at
/// least a period while a pass ran on: it is forked. A younger one is given another period. A period that ends without
/// a tick has judged nothing, and the next request starts another.
class TailRecursionController::LoopWatch : Common::NonCopyable {
 public:
  explicit LoopWatch(TailRecursionController& controller) : controller_(controller) {}

  /// Stops the period that runs and waits for its tick, if one has begun.
  ~LoopWatch();

  /// Called under the controller's mutex.
  void SetPass(ProcessingDetachment* pass) { pass_ = pass; }
  ProcessingDetachment* GetPass() const { return pass_; }

  /// A request has been made inside a pass of this loop. Never throws; without a period the request waits for its pass.
  void OnRequest(std::uint64_t request) noexcept;

 private:
  class Period;

  /// Asks the host for a period that judges the given request. Called under `periodsMutex_`.
  void StartPeriod(std::uint64_t request);

  void OnTick(std::uint64_t request);

  /// The period has been cancelled, has failed or could not begin.
  void OnEndWithoutTick(const Period& period);

  TailRecursionController& controller_;
  ProcessingDetachment* pass_ = nullptr;  ///< The pass that runs, guarded by the controller's mutex.

  /// Guards the fields below, and is held while a period is made and started, so that none is started after closing.
  Common::Mutex periodsMutex_;
  const Period* running_ = nullptr;  ///< The period that will judge the pending request, if any.
  bool closing_ = false;

  /// A period runs once in its life, and the next may be started from the tick of the last, so they take turns.
  std::unique_ptr<Period> periods_[2];
  std::size_t next_ = 0;
};

class TailRecursionController::LoopWatch::Period final : public MetronomeListener {
 public:
  Period(LoopWatch& watch, std::uint64_t request) : watch_(watch), request_(request) {}

  void Completed(const Common::Error& result) override {
    // Before the listener finishes: from then on it may be gone.
    if (result.Failed())
      watch_.OnEndWithoutTick(*this);
    MetronomeListener::Completed(result);
  }

 private:
  void OnTick() override { watch_.OnTick(request_); }

  LoopWatch& watch_;
  const std::uint64_t request_;
};

void TailRecursionController::ProcessingDetachment::Unlist() {
  const Common::ScopedLock lock(controller_.mutex_);
  ProcessingDetachment** link = &controller_.passes_;
  while (*link && *link != this)
    link = &(*link)->older;
  if (*link)
    *link = older;
  if (watch_.GetPass() == this)
    watch_.SetPass(nullptr);
}

TailRecursionController::LoopWatch::~LoopWatch() {
  {
    const Common::ScopedLock lock(periodsMutex_);
    closing_ = true;
  }
  // No period is started or replaced from here on; a tick that is under way is waited for.
  for (const std::unique_ptr<Period>& period : periods_) {
    if (period)
      period->Stop();
  }
}

void TailRecursionController::LoopWatch::OnRequest(std::uint64_t request) noexcept {
  Detail::CallAndTrace({u"OnRequest", SOURCE, __LINE__}, [&] {
    const Common::ScopedLock lock(periodsMutex_);
    if (!running_)
      StartPeriod(request);
  });
  Reach(Detail::WatchMoment::REQUEST_WATCHED);
}

void TailRecursionController::LoopWatch::StartPeriod(std::uint64_t request) {
  running_ = nullptr;
  Metronome* metronome = closing_ ? nullptr : GetServiceMetronome();
  if (!metronome)
    return;
  std::unique_ptr<Period>& period = periods_[next_];
  // It ended before the one that is ticking began, but its completion may not have returned yet.
  if (period)
    period->Stop();
  period = std::make_unique<Period>(*this, request);
  running_ = period.get();
  next_ = 1 - next_;
  Common::ScopeExit neverStarted([this] { running_ = nullptr; });
  if (period->Start(metronome))
    neverStarted.Dismiss();
}

void TailRecursionController::LoopWatch::OnTick(std::uint64_t request) {
  enum class Then { END, FORK, WAIT_ANOTHER_PERIOD } then = Then::END;
  {
    // A request looks at the period under this mutex once it is pending, so it is either judged here or finds that no
    // period runs.
    const Common::ScopedLock lock(periodsMutex_);
    std::uint64_t newest = request;
    {
      const Common::ScopedLock controllerLock(controller_.mutex_);
      if (controller_.pending_ && pass_) {
        newest = controller_.requests_;
        if (newest != request)
          then = Then::WAIT_ANOTHER_PERIOD;
        else if (pass_->CountTick())
          then = Then::FORK;
      }
    }
    Reach(Detail::WatchMoment::TICK_READ);
    if (then == Then::WAIT_ANOTHER_PERIOD)
      Detail::CallAndTrace({u"OnTick", SOURCE, __LINE__}, [&] { StartPeriod(newest); });
    else
      running_ = nullptr;
  }
  Reach(Detail::WatchMoment::TICK_DECIDED);
  if (then == Then::FORK) {
    Detail::CallAndTrace({u"OnTick", SOURCE, __LINE__}, [&] {
      std::unique_ptr<Work> work = controller_.MakeRunWork();
      if (!SynchronizationFork::StartFork(work))
        static_cast<void>(work->Execute());  // A silent work always succeeds.
    });
  }
}

void TailRecursionController::LoopWatch::OnEndWithoutTick(const Period& period) {
  const Common::ScopedLock lock(periodsMutex_);
  if (running_ == &period)
    running_ = nullptr;
}

bool TailRecursionController::Continue() {
  const std::shared_ptr<void> self = GetSelf();
  std::uint64_t request = 0;
  if (ProcessingDetachment* pass = MarkPending(request)) {
    Reach(Detail::WatchMoment::REQUEST_MARKED);
    pass->GetWatch().OnRequest(request);
    return false;
  }
  Run();
  return true;
}

void TailRecursionController::Run() {
  std::shared_ptr<void> self;
  LoopWatch watch(*this);
  for (;;) {
    ProcessingDetachment detachment(*this, watch);
    if (!TakePending(detachment))
      return;
    if (!self)
      self = GetSelf();
    Process();
  }
}

TailRecursionController::ProcessingDetachment* TailRecursionController::MarkPending(std::uint64_t& request) {
  const Common::ScopedLock lock(mutex_);
  if (!std::exchange(pending_, true))
    ++requests_;
  request = requests_;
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
  detachment.GetWatch().SetPass(&detachment);
  return true;
}

std::unique_ptr<Work> TailRecursionController::MakeRunWork() {
  return MakeSilentWork([this] { Run(); }, GetSelf());
}

}  // namespace Async
