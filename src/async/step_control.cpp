/*
 * Runs a chain of actions with steps between them: `Perform` starts an action, its result comes
 * back through `Completed`, and `ProcessStep` hands it to the waiting step, which may start the
 * next action. A shared counter tells whether the step has done so; if not, its answer ends the
 * job.
 */
#include "async/step_control.h"

#include <utility>

#include "async/error_codes.h"
#include "async/exception_description.h"
#include "common/safe_assert.h"
#include "common/scope_exit.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/step_control", 0x2e3870e85977c80d};

}  // namespace

class StepControl::SafeStepCompletionDetails final : public Detail::ExceptionDescription {
 public:
  SafeStepCompletionDetails() : ExceptionDescription(u"Step", SOURCE, {54, 59, 64}) {}
};

void StepControl::Setup(ActionHandler& finalHandler, StepHandler* errorHandler, const DescriptiveEntity* entity) {
  finalHandler_ = &finalHandler;
  errorHandler_ = errorHandler;
  entity_ = entity;
}

void StepControl::Perform(Action& action, StepHandler* next) {
  // A local share, because an action that completes inline may end the job and destroy this object
  // before `control_.Perform` returns.
  const std::shared_ptr<Progress> progress = progress_;
  const bool first = progress->counter++ == 0;
  if (first)
    progress->starter = Common::CurrentThreadId();
  const Common::ScopeExit returned([&] {
    if (first)
      progress->starter = Common::NO_THREAD;
  });

  next_ = next;
  // An action that has thrown does not count as started: ending the job is still up to the step that tried it.
  Common::ScopeExit neverStarted([&] { --progress->counter; });
  control_.Perform(action, *this, entity_);
  neverStarted.Dismiss();
}

void StepControl::Completed(const Common::Error& result) {
  result_ = result;
  if (next_ && (!result.Failed() || next_->AcceptsErrors()))
    Continue();
  else
    HandleFailure(result);
}

void StepControl::HandleFailure(const Common::Error& result) {
  // Keeps an outer step's ticket stale even if its action throws after completing: with ticket 2
  // and no error handler, `Perform` gives 3, this 4, and the rollback 3.
  ++progress_->counter;
  if (result.Failed() && errorHandler_) {
    next_ = errorHandler_;
    ProcessStep();
  } else {
    finalHandler_->Completed(result);
  }
}

void StepControl::ProcessStep() {
  const std::shared_ptr<Progress> progress = progress_;
  const std::int64_t ticket = ++progress->counter;
  // Emptied before the call, since the step may set it anew through `Perform`.
  StepHandler* const step = std::exchange(next_, nullptr);
  const Common::Error previous = std::exchange(result_, Common::Success);

  Common::Error answer;
  try {
    answer = step->Step(previous);
  } catch (const Common::Error&) {
    answer = ErrorFromCurrentException(SafeStepCompletionDetails());
  } catch (...) {
    if (progress->counter != ticket || progress->starter == Common::CurrentThreadId())
      throw;
    // Up this stack there is only whoever completed the previous action, who cannot tell the final handler.
    answer = SafeStepCompletionDetails().DescribeCurrentException();
  }

  // An unmoved counter also means that this object still exists. A ticket of 2 is still 2 when the
  // step ends the job, but a started action has made it at least 3.
  if (progress->counter == ticket)
    finalHandler_->Completed(answer.GetCode() == ERROR_STEP_MARKER ? Common::Success : answer);
  else if (answer.Failed())
    Common::AssertFailed("stepResult == Common::Success && \"Logic broken\"", SOURCE.path, 163);
}

}  // namespace Async
