#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "async/work.h"
#include "common/mutex.h"
#include "common/non_copyable.h"

namespace Async {
namespace Detail {

/// The moments at which a thread in the watch of a loop has let go of a lock, and so may be preempted.
enum class WatchMoment {
  REQUEST_MARKED,   ///< A request made inside a pass has marked itself pending, under the controller's mutex.
  REQUEST_WATCHED,  ///< It has found the period that runs, or started one, under the watch's mutex.
  TICK_READ,        ///< A period that has run out has read the controller.
  TICK_DECIDED,     ///< It has ended, or started the next period, under the watch's mutex.
};

/// Called on the thread of each such moment while set. Tests widen the moments with it; nothing else sets it.
extern std::atomic<void (*)(WatchMoment)> watchSeam;

}  // namespace Detail

/// A trampoline for whatever answers a completion by starting the next operation. A request made from inside `Process`
/// becomes one more pass of the loop further up the stack, so the stack does not grow. If the thread blocks first, or
/// the request has waited a metronome period while the pass runs on, that pass is moved to the host's service.
///
/// A request from a thread that is not inside a pass never waits: it runs a loop of its own, so passes may overlap.
///
/// What a request inside a pass relies on: once it is pending, either a period runs that has yet to judge it, or none
/// does and the request starts one. A period judges when it runs out, and stops running in the same step: it forks a
/// request that was pending when it began, gives a younger one the next period, and leaves the next request to start
/// one when nothing is pending. A period that is cancelled, fails or cannot begin judges nothing and just stops.
/// So the request is moved within two periods while its pass lingers. It waits for the next request instead when its
/// period is cancelled or fails, or the host cannot give a period or a fork (which is traced), and for the hold to
/// lift while the thread's notifications are held back.
class TailRecursionController : Common::NonCopyable {
 public:
  virtual ~TailRecursionController() = default;

  /// Requests a pass; requests made during one pass collapse into one. Returns true when this call has run the loop,
  /// and false when it has left the pass to the loop that the calling thread is already in.
  bool Continue();

  /// Runs passes until none is requested. A new controller has one requested. What `Process` throws passes on, and
  /// later requests are served as usual.
  void Run();

 protected:
  /// A share in the derived object, held while a loop runs. As a rule `shared_from_this`, whose exception passes on.
  virtual std::shared_ptr<void> GetSelf() = 0;
  virtual void Process() = 0;

 private:
  class ProcessingDetachment;
  class LoopWatch;

  /// Returns the innermost pass that the calling thread is in, or null, and the number of the request now pending.
  ProcessingDetachment* MarkPending(std::uint64_t& request);

  /// Takes the pending request, if there is one, and lists its pass until the detachment is destroyed.
  bool TakePending(ProcessingDetachment& detachment);

  /// A work that runs the loop elsewhere, holding a share in the derived object.
  std::unique_ptr<Work> MakeRunWork();

  Common::Mutex mutex_;  ///< Guards the other fields, and the links of the list.
  bool pending_ = true;
  std::uint64_t requests_ = 0;  ///< Counts the requests that found none pending.

  /// The running passes of all threads, newest first. Were only the last one known, two threads that take turns would
  /// each start a new loop inside their old one, again and again.
  ProcessingDetachment* passes_ = nullptr;
};

}  // namespace Async
