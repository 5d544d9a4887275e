#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "async/service.h"
#include "async/synchronization_callback.h"
#include "host/scoped_async_service.h"
#include "host/thread_environments.h"

namespace Host {

/// A pool of threads for works and one more thread for metronomes, whose periods count in milliseconds. It is the
/// answer of `GetAsyncService` for as long as it lives, and must be drained before the library is unloaded.
///
/// - `Execute` only queues, and a call that throws has accepted nothing. Once a work or a period has been accepted
///   nothing allocates, and its handler is completed exactly once. What a handler throws is traced.
/// - A cancelled work is told so and still executed. A shared work is released before its handler is called.
/// - A cancelled period completes inside `Cancel`, never through the pool.
/// - No lock is held while a handler runs or a work is destroyed. `Cancel` does not wait for the work, does not throw,
///   and is harmless after completion, even when the service is gone.
class AsyncService final : public Async::Service, Async::MetronomeSource {
 public:
  /// Takes at least one thread.
  explicit AsyncService(std::size_t threadCount);

  /// Cancels everything, including what handlers start meanwhile, drains and joins the threads.
  ~AsyncService() override;

  /// Returns once nothing is under way: all handlers have returned, and all results have been released. Notifies the
  /// calling thread's callbacks first, since it blocks. Not for the service's own threads.
  void Drain();

  std::shared_ptr<Async::Job> Execute(Async::Work& work, Async::ActionHandler& handler) override;

  std::shared_ptr<Async::Job> ExecuteShared(const std::shared_ptr<Async::Work>& work,
                                            Async::ActionHandler& handler) override;

  /// Takes the caller's reference, so that the work is not left to die with it after the completion.
  std::shared_ptr<Async::Job> ExecuteShared(std::shared_ptr<Async::Work>&& work,
                                            Async::ActionHandler& handler) override;

  Async::ThreadEnvironmentProvider* GetThreadEnvironmentProvider() override { return &environments_; }
  Async::SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() override { return &callbacks_; }
  Async::MetronomeSource* GetMetronomeSource() override { return this; }

 private:
  struct Machinery;

  Async::Metronome* GetMetronome(std::uint32_t period) override;

  ThreadEnvironments environments_;
  Async::TlsSynchronizationCallbackStorage callbacks_;
  const std::unique_ptr<Machinery> machinery_;
  const ScopedAsyncService scope_{this};
};

}  // namespace Host
