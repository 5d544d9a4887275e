/*
 * Lends one metronome period to a derived class and lets its owner break it off. The state goes
 * from idle to working in `Start`, through stopping if `Stop` comes in time, and to finished in
 * `Finish`, which both a completion and a throwing `Start` reach. `statesLock` covers only these
 * moves and is not held around the control's calls or `OnTick`.
 */
#include "async/metronome.h"

#include <utility>

#include "async/exception_description.h"
#include "async/host_imports.h"
#include "common/recursive_lock.h"
#include "common/safe_assert.h"
#include "common/scope_exit.h"
#include "common/scoped_lock.h"
#include "common/trace.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/metronome", 0x5b1f0c7e83d2a946};

/// Guards the states of all listeners. Unlike a member, it is still there when its holder has let a listener go.
constinit Common::RecursiveLock statesLock;

}  // namespace

bool MetronomeListener::Start(Metronome* metronome) {
  {
    const Common::ScopedLock lock(statesLock);
    if (state_ != StateIdle) {
      Common::AssertFailed("!\"Metronome logic broken.\"", SOURCE.path, 91);
      return false;
    }
    state_ = StateWorking;
  }

  // The control lets exceptions other than `Common::Error` through without calling `Completed`.
  // The guard then ends the period, or a later `Stop` would wait forever.
  Common::ScopeExit neverStarted([this] { Finish(); });
  control_.Perform(*metronome, *this, nullptr);
  neverStarted.Dismiss();
  return true;
}

void MetronomeListener::Stop() noexcept {
  Common::Event stopped(/*manualReset=*/false, /*signalled=*/false);
  {
    const Common::ScopedLock lock(statesLock);
    if (state_ == StateIdle || state_ == StateFinished)
      return;
    if (state_ != StateWorking) {
      // The first `Stop` keeps its place, or nothing would wake it.
      Common::AssertFailed("State == StateWorking", SOURCE.path, 112);
      return;
    }
    state_ = StateStopping;
    stopped_ = &stopped;
  }

  // The lock is released by now: cancelling may block until the handler has been completed, and on
  // another thread that needs the lock in `Finish`.
  control_.Cancel();
  // If `Finish` was faster, the event is already signalled and this returns at once.
  stopped.WaitForever();
}

void MetronomeListener::Completed(const Common::Error& result) {
  if (!result.Failed())
    Detail::CallAndTrace({u"OnTick", SOURCE, __LINE__}, [this] { OnTick(); });
  Finish();
}

void MetronomeListener::Finish() noexcept {
  Common::Event* stopped = nullptr;
  {
    const Common::ScopedLock lock(statesLock);
    state_ = StateFinished;
    // Taken into a local under the lock: a `Stop` that finds `StateFinished` returns at once and
    // the listener may then be destroyed, so no member is touched after the lock.
    stopped = std::exchange(stopped_, nullptr);
  }
  if (stopped)
    stopped->Set();
}

Metronome* GetServiceMetronome() {
  constexpr std::uint32_t NO_TRACE_ID = 0;
  Service* service = GetAsyncServiceInstance();
  if (!service)
    return nullptr;
  MetronomeSource* source = service->GetMetronomeSource();
  Metronome* metronome = source ? source->GetMetronome(METRONOME_PERIOD) : nullptr;
  if (!metronome)
    Common::Trace(Detail::FAILURE_TRACE_LEVEL, NO_TRACE_ID, NO_TRACE_ID,
                  u"The host's service gives no metronome; a pending pass waits for its thread.");
  return metronome;
}

}  // namespace Async
