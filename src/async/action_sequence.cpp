/*
 * Runs a shared list of actions through a job that is itself the handler of each action. `Start`
 * enters the tail recursion controller with `Run`, `Process` performs the current action, and
 * `Completed` either moves on and calls `Continue` or hands the result to the caller's handler
 * through `Finish`.
 */
#include "async/action_sequence.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include "async/base_job.h"
#include "async/error_codes.h"
#include "async/exception_description.h"
#include "async/immediate_result.h"
#include "async/job_control.h"
#include "async/tail_recursion_controller.h"
#include "common/scope_exit.h"
#include "common/thread_id.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/action_sequence", 0x2d86f4a70b3c91e5};

}  // namespace

class ActionSequence::ActionSequenceJob final : public BaseJob,
                                                public ActionHandler,
                                                public TailRecursionController,
                                                public std::enable_shared_from_this<ActionSequenceJob> {
 public:
  ActionSequenceJob(ActionHandler& handler, bool cyclic, std::shared_ptr<const Actions> actions)
      : handler_(&handler), cyclic_(cyclic), actions_(std::move(actions)), position_(actions_->begin()) {}

  void Start() {
    starter_ = Common::CurrentThreadId();
    // Clears the mark even when `Run` throws.
    const Common::ScopeExit returned([this] { starter_ = Common::NO_THREAD; });
    Run();
  }

  void Cancel() override { control_.Cancel(); }

 private:
  std::shared_ptr<void> GetSelf() override { return shared_from_this(); }

  void Process() override {
    try {
      control_.Perform(**position_, *this, this);
    } catch (...) {
      // A null handler has been given its result already, and on the starting thread the exception
      // can still reach the caller of `Perform`. In both cases it passes on.
      if (!handler_ || starter_ == Common::CurrentThreadId())
        throw;
      // Up this stack there is only whoever completed the previous action, who cannot tell the handler.
      Finish(Detail::ExceptionDescription(u"Perform", SOURCE, __LINE__).DescribeCurrentException());
    }
  }

  void Completed(const Common::Error& result) override {
    if (result.Failed()) {
      // In a sequence that is not cyclic, `ERROR_END_CYCLE` stays an ordinary failure.
      const bool ended =
          result.HasCodeInChain(ERROR_END_SEQUENCE) || (cyclic_ && result.HasCodeInChain(ERROR_END_CYCLE));
      return Finish(ended ? Common::Success : result);
    }
    if (++position_ == actions_->end()) {
      if (!cyclic_)
        return Finish(Common::Success);
      position_ = actions_->begin();
    }
    // Not a direct call of `Process`: actions that complete at once would otherwise nest one level
    // deeper each time.
    Continue();
  }

  /// The handler may destroy this job.
  void Finish(const Common::Error& result) { std::exchange(handler_, nullptr)->Completed(result); }

  // Not owned; null once `Finish` has begun, so the result is delivered only once.
  ActionHandler* handler_;
  const bool cyclic_;
  const std::shared_ptr<const Actions> actions_;
  // Points into the shared deque, where `push_back` invalidates iterators; hence no `Add` during a
  // run.
  Actions::const_iterator position_;
  JobControl control_;
  std::atomic<std::uint64_t> starter_{Common::NO_THREAD};  ///< The thread that is inside `Start`.
};

void ActionSequence::Add(std::shared_ptr<Action> action) {
  if (!action)
    return;
  if (!actions_)
    actions_ = std::make_shared<Actions>();
  actions_->push_back(std::move(action));
}

std::shared_ptr<Job> ActionSequence::StartJob(const ActionSequence& sequence, bool cyclic, ActionHandler& handler) {
  // A job needs at least one action, because `Process` dereferences the position unchecked.
  if (!sequence.actions_ || sequence.actions_->empty())
    return CompleteWithSuccess(handler);

  const auto job = std::make_shared<ActionSequenceJob>(handler, cyclic, sequence.actions_);
  job->Start();
  return job;
}

}  // namespace Async
