#pragma once

#include <cstdint>
#include <memory>

#include "common/mutex.h"
#include "common/non_copyable.h"
#include "common/thread_id.h"

namespace Async {

/// A trampoline for whatever answers a completion by starting the next operation. A request made from inside `Process`
/// becomes one more pass of the loop further up the stack, so the stack does not grow; if the thread blocks or lingers
/// first, that pass is moved to the host's service.
///
/// A request from another thread never waits: it runs a loop of its own, so passes may overlap.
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
  /// Keeps the derived object alive; throws `std::bad_weak_ptr` when no shared pointer owns it.
  virtual std::shared_ptr<void> GetSelf() = 0;
  virtual void Process() = 0;

 private:
  class ProcessingDetachment;

  /// Hands out the current detachment. Returns true unless the calling thread is the owner.
  bool MarkPending(ProcessingDetachment*& detachment);

  /// Makes the calling thread the owner of a pending request. Without one, a loop that is `leaving` resigns.
  bool TakePending(bool leaving, ProcessingDetachment& detachment);

  void Resign();

  Common::Mutex mutex_;
  bool pending_ = true;
  std::uint64_t owner_ = Common::NO_THREAD;  ///< The thread whose loop took the last request and has not left since.
  ProcessingDetachment* current_ = nullptr;  ///< That of the owner's pass, until it has been handed out.
};

}  // namespace Async
