/*
 * Moves work from a thread that is about to block, or that a metronome finds still busy, to the
 * host's service. A notification or tick leads to `OnSynchronize`, which asks the subclass for a
 * work and passes it to `StartFork`; there a self-owning job keeps it until the service reports
 * completion.
 */
#include "async/synchronization_fork.h"

#include <utility>

#include "async/action_ref_adaptor.h"
#include "async/exception_description.h"
#include "async/host_imports.h"
#include "async/job_control.h"
#include "common/scope_exit.h"
#include "common/trace.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/synchronization_fork", 0x6a40d9b21c7fe538};

constexpr int WORK_TRACE_LEVEL = 1;

void TraceIfFailed(const Common::Error& result) {
  if (result.Failed())
    Common::TraceError(WORK_TRACE_LEVEL, result);
}

}  // namespace

/// Owns a forked work, and itself, until the service is done with the work.
class SynchronizationFork::ForkJob final : public ActionHandler {
 public:
  explicit ForkJob(std::unique_ptr<Work> work) : work_(std::move(work)) {}

  static void Start(Service& service, std::unique_ptr<Work> work) {
    const auto job = std::make_shared<ForkJob>(std::move(work));
    const auto execute = [&](ActionHandler& handler) { return service.Execute(*job->work_, handler); };
    ActionRefAdaptor action(execute);

    // Set before the start, because the completion may come before `Perform` returns and must find
    // the share to release. If the start throws, no completion will break this cycle, so the guard
    // does.
    job->self_ = job;
    Common::ScopeExit neverStarted([&] { job->self_.reset(); });
    job->control_.Perform(action, *job, nullptr);
    neverStarted.Dismiss();
  }

  void Completed(const Common::Error& result) override {
    // Moved to a local, so the job outlives this body even when this is its last share.
    const std::shared_ptr<ForkJob> self = std::move(self_);
    TraceIfFailed(result);
  }

 private:
  const std::unique_ptr<Work> work_;
  std::shared_ptr<ForkJob> self_;
  JobControl control_;
};

bool SynchronizationFork::OnSynchronize(void* /*context*/) {
  // The notification may come from the destructor of a newer callback, which an exception must not reach.
  std::unique_ptr<Work> work;
  Detail::CallAndTrace({u"OnSynchronize", SOURCE, __LINE__}, [&] {
    if (ShouldFork())
      work = CreateForkWork();
    if (work)
      StartFork(work);
  });
  // Still here when there is no service.
  if (work)
    TraceIfFailed(work->Execute());
  return false;
}

// Held back like a notification from the chain: at level 1 the tick is only counted, and
// `AdjustLevel` replays it once the level drops to 0. Older callbacks are not notified from here.
void SynchronizationFork::OnTick() {
  if (CountNotification())
    OnSynchronize(nullptr);
}

void SynchronizationFork::StartMetronome() noexcept {
  Detail::CallAndTrace({u"StartMetronome", SOURCE, __LINE__}, [this] {
    if (Metronome* metronome = GetServiceMetronome())
      Start(metronome);
  });
}

bool SynchronizationFork::StartFork(std::unique_ptr<Work>& work) {
  Service* service = GetAsyncServiceInstance();
  // If `Start` throws, the caller's pointer is already empty, so `OnSynchronize` does not run the
  // work as well.
  if (service)
    ForkJob::Start(*service, std::move(work));
  return service != nullptr;
}

}  // namespace Async
