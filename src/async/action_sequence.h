#pragma once

#include <deque>
#include <memory>

#include "async/action.h"

namespace Async {

class ActionExecutor {
 public:
  virtual ~ActionExecutor() = default;

  /// Appends the action; an empty one is ignored. Not while a run is under way.
  virtual void Add(std::shared_ptr<Action> action) = 0;
};

/// Performs its actions one after another, in constant stack depth, until one fails; that failure is the result, as
/// `JobControl` delivers it. `ERROR_END_SEQUENCE` anywhere in its chain, and in a cyclic sequence `ERROR_END_CYCLE`,
/// ends the run with success instead.
///
/// Runs are independent of each other and may outlive the sequence. An exception other than a `Common::Error` passes to
/// the caller of `Perform` while that is still on the stack; later it becomes the result.
class ActionSequence : public Action, public ActionExecutor {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return StartJob(*this, IsCyclic(), handler); }
  ~ActionSequence() override = default;
  void Add(std::shared_ptr<Action> action) override;

  /// Whether the first action follows the last.
  virtual bool IsCyclic() const { return false; }

  static std::shared_ptr<Job> StartJob(const ActionSequence& sequence, bool cyclic, ActionHandler& handler);

 private:
  class ActionSequenceJob;
  using Actions = std::deque<std::shared_ptr<Action>>;

  std::shared_ptr<Actions> actions_;  ///< Null until the first `Add`. Shared with the jobs.
};

}  // namespace Async
