#pragma once

#include <memory>

#include "async/action.h"
#include "async/action_sequence.h"

namespace Async {

class WaitCompletionHandler;

/// An action whose end others can wait for.
class Process : public Action {
 public:
  /// An action that succeeds when the run has ended, and cannot be cancelled.
  virtual std::unique_ptr<Action> WaitCompletion() = 0;

  /// An action that completes with the result of the run, and can be cancelled.
  virtual std::unique_ptr<Action> WaitResult() = 0;
};

/// A sequence that is a process. When a run ends, its own handler is completed first, then those who wait for the
/// completion, then those who wait for the result. A run may outlive the journal.
///
/// The first wait of each kind must be asked for before `Perform`, and a journal with waits runs once at a time.
class Journal : public Process, public ActionExecutor {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override;
  ~Journal() override = default;
  std::unique_ptr<Action> WaitCompletion() override;
  std::unique_ptr<Action> WaitResult() override;
  void Add(std::shared_ptr<Action> action) override;

  virtual bool IsCyclic() const { return false; }

 private:
  const std::shared_ptr<ActionSequence> sequence_ = std::make_shared<ActionSequence>();
  std::shared_ptr<WaitCompletionHandler> completionWaiter_;
  std::shared_ptr<WaitCompletionHandler> resultWaiter_;
};

}  // namespace Async
