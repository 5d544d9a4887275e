#pragma once

/// The host's asynchronous service. The library has no threads of its own.

#include <cstdint>
#include <memory>

#include "async/action.h"
#include "async/work.h"
#include "common/non_copyable.h"

namespace Async {

class SynchronizationCallbackStorage;

/// What the host attaches to a thread on behalf of a request. Each operation acts on the calling thread.
class ThreadEnvironment : Common::NonCopyable {
 public:
  virtual ~ThreadEnvironment() = default;

  virtual void Enter() = 0;

  /// Undo `Enter`, and make a captured environment current again. Neither throws.
  virtual void Leave() = 0;
  virtual void Restore() = 0;
};

class ThreadEnvironmentProvider : Common::NonCopyable {
 public:
  virtual ~ThreadEnvironmentProvider() = default;

  /// The calling thread's environment; never empty. Like `Enter`, it is also called on the way to a handler, where an
  /// exception would lose the completion.
  virtual std::shared_ptr<ThreadEnvironment> CaptureEnvironment() = 0;
};

/// Each `Perform` completes its handler with success after one period. Whoever cancels the job may block until the
/// handler has been completed, so that completion must not wait for a free thread of the service.
class Metronome : public Action {};

class MetronomeSource : Common::NonCopyable {
 public:
  virtual ~MetronomeSource() = default;

  /// The metronome stays the source's. The unit of the period is the host's choice. Null, which is traced, leaves the
  /// library without a period: a pass that lingers keeps its pending work until its thread is about to block.
  virtual Metronome* GetMetronome(std::uint32_t period) = 0;
};

/// Any thread may call. What the getters return lives as long as the service, and is never null but for the metronome
/// source, which may be null as a metronome may.
class Service : Common::NonCopyable {
 public:
  virtual ~Service() = default;

  /// Queues the work for a thread of the service, which completes the handler with its result: exactly once, also
  /// when the work throws. Cancelling the job calls the work's `Cancel`. The caller keeps the work until completion.
  /// When this throws, the work has not been accepted.
  virtual std::shared_ptr<Job> Execute(Work& work, ActionHandler& handler) = 0;

  /// The same, but the service keeps the work for as long as it needs it. The library calls the second form.
  virtual std::shared_ptr<Job> ExecuteShared(const std::shared_ptr<Work>& work, ActionHandler& handler) = 0;
  virtual std::shared_ptr<Job> ExecuteShared(std::shared_ptr<Work>&& work, ActionHandler& handler) {
    return ExecuteShared(work, handler);
  }

  virtual ThreadEnvironmentProvider* GetThreadEnvironmentProvider() = 0;
  virtual SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() = 0;
  virtual MetronomeSource* GetMetronomeSource() = 0;
};

}  // namespace Async
