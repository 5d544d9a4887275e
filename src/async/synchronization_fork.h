#pragma once

#include <memory>

#include "async/metronome.h"
#include "async/scoped_synchronization_callback.h"
#include "async/work.h"

namespace Async {

/// Moves work that the calling thread has taken on to the host's service when that thread is about to block, or when
/// it is still busy a period after `StartMetronome`. A subclass that starts the metronome stops it in its destructor.
class SynchronizationFork : public ScopedSynchronizationCallback, public MetronomeListener {
 public:
  /// Without a service the work runs on the spot. A work's failure is traced, and so is a failure to fork, after
  /// which the work waits for its own thread. Always lets the notification go on.
  bool OnSynchronize(void* context) override;

  /// At most once. Does nothing without a service. A failure, or a service that gives no metronome, is traced, and the
  /// work then waits for its own thread.
  void StartMetronome() noexcept;
  void StopMetronome() noexcept { Stop(); }

  /// Takes the work and runs it on the service; returns false and leaves it when there is no service.
  static bool StartFork(std::unique_ptr<Work>& work);

 protected:
  void OnTick() override;

  /// Both are called on the fork's own thread or on the metronome's. An empty work forks nothing.
  virtual bool ShouldFork() = 0;
  virtual std::unique_ptr<Work> CreateForkWork() = 0;

 private:
  class ForkJob;
};

}  // namespace Async
