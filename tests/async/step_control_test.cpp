/*
 * A StepControl chains actions into one job: each completion goes to a step, which either starts
 * the next action or ends the job with its answer. Setup must come before the first Perform, as it
 * names the handler of the whole job. The tests follow what becomes of errors, thrown or returned,
 * and of a control that its own handler releases. ComposedJob shows the same chain built from
 * methods, including a loop that must not deepen the stack.
 */
#include "async/step_control.h"

#include "async/error.h"
#include "async/job_composition.h"
#include "tests/async/fakes.h"

namespace Async {
namespace {

TEST(StepControl, EndsTheJobWithTheAnswerOfAStepThatStartsNothing) {
  std::shared_ptr<StepControl> control;
  CallAction throwing(Throwing(std::bad_alloc()));
  // Here the exception comes from an action started inside a step, so it becomes the job's result.
  // Only the first Perform has an outside caller to throw to.
  const auto startThrowing = [&](const Common::Error&) {
    control->Perform(throwing, nullptr);
    return Common::Success;
  };
  const std::pair<CallStep::Call, Codes> cases[] = {
      {[](auto&) { return Common::Success; }, {}},
      {[](auto&) { return GetStepMarkerError(); }, {}},
      {[](auto&) { return MakeError(FAILURE); }, {FAILURE}},
      {[](auto&) -> Common::Error { throw MakeError(FAILURE); }, {ERROR_EXCEPTION, FAILURE}},
      {[](auto&) -> Common::Error { throw 1; }, {ERROR_UNKNOWN_EXCEPTION}},
      {startThrowing, {ERROR_STD_EXCEPTION}},
  };
  for (const auto& [call, codes] : cases) {
    control = std::make_shared<StepControl>();
    // The handler drops the last outside reference while the control is still delivering, so the
    // control must keep itself alive until that call has returned.
    RecordingHandler handler([&] { control.reset(); });
    ManualAction action;
    CallStep step(call);
    control->Setup(handler, nullptr, nullptr);
    control->Perform(action, &step);
    action.Complete();
    EXPECT_EQ(CodesOf(handler.GetResult()), codes);
  }
}

// The step runs inside the first Perform, because the action completes at once. Its standard
// exception therefore reaches the caller, and the handler must stay untouched so that the failure
// is not reported twice.
TEST(StepControl, ThrowsAStandardExceptionToTheCallerOfTheFirstPerform) {
  const auto control = std::make_shared<StepControl>();
  RecordingHandler handler;
  CallStep step([](auto&) -> Common::Error { throw std::bad_alloc(); });
  control->Setup(handler, nullptr, nullptr);
  EXPECT_THROW(control->Perform(*MakeSuccessAction(), &step), std::bad_alloc);
  EXPECT_FALSE(handler.IsCompleted());
}

TEST(StepControl, RoutesAFailureToTheFirstWhoTakesIt) {
  // A next step that accepts failures comes first, then the error handler, then the job's own
  // handler. In the first row next answers 1 with FAILURE as its cause, giving {1, FAILURE}; in
  // the second it declines and onError gives {2, FAILURE}. The last row shows that a success does
  // not reach onError.
  const struct {
    bool hasNext, nextAccepts, hasErrorHandler;
    Common::ErrorCode result;
    Codes delivered;
  } cases[] = {{true, true, true, FAILURE, {1, FAILURE}},
               {true, false, true, FAILURE, {2, FAILURE}},
               {false, false, true, FAILURE, {2, FAILURE}},
               {true, false, false, FAILURE, {FAILURE}},
               {false, false, true, 0, {}}};
  for (const auto& row : cases) {
    const auto control = std::make_shared<StepControl>();
    RecordingHandler handler;
    CallStep next([](auto& previous) { return WithCause(MakeError(1), previous); }, row.nextAccepts);
    CallStep onError([](auto& previous) { return WithCause(MakeError(2), previous); });
    control->Setup(handler, row.hasErrorHandler ? &onError : nullptr, nullptr);
    control->Perform(*MakeImmediateResultAction(MakeError(row.result)), row.hasNext ? &next : nullptr);
    EXPECT_EQ(CodesOf(handler.GetResult()), row.delivered);
  }
}

TEST(StepControl, ReportsAndDropsAFailureThatIsAnsweredAfterAStart) {
  const auto control = std::make_shared<StepControl>();
  RecordingHandler handler;
  ManualAction last;
  CallStep step([&](auto&) {
    control->Perform(last, nullptr);
    // An action is already under way, so the job cannot end with this error. It is asserted and
    // dropped, and the result of last decides.
    return MakeError(FAILURE);
  });
  control->Setup(handler, nullptr, nullptr);
  control->Perform(*MakeSuccessAction(), &step);
  EXPECT_THAT(TakeAssertions(), ElementsAre(HasSubstr("step_control, line 163")));
  last.Complete();
  EXPECT_FALSE(handler.GetResult().Failed());
}

/// Goes through a step of each form, the second many times.
class ComposedJob final : public JobComposition<ComposedJob> {
 public:
  static constexpr int REPEATS = 100'000;

  // The members are initialized before this body runs, so the chain may use them at once.
  // Everything up to last happens inside the constructor, because succeed_ completes immediately.
  explicit ComposedJob(ActionHandler& handler) {
    GetStepControl().Setup(handler, nullptr, nullptr);
    GetStepControl().Perform(succeed_, &plain_);
  }

  int repeats = 0;
  ManualAction last{ManualAction::OnCancel::COMPLETE};

 private:
  Common::Error Plain() {
    GetStepControl().Perform(succeed_, &repeat_);
    return Common::Success;
  }

  void Repeat(MethodHandler& self) {
    // Runs 1 to 99,999 start the same step again and run 100,000 moves on to last. With a nested
    // call for each repeat, the stack would grow by that many levels.
    if (++repeats < REPEATS)
      GetStepControl().Perform(succeed_, &self);
    else
      GetStepControl().Perform(last, &end_);
  }

  // Taking the previous error lets this step receive a failure. The cancel of last arrives here
  // and leaves as {1, ERROR_CANCELLED}.
  Common::Error End(const Common::Error& previous) { return WithCause(MakeError(1), previous); }

  ImmediateResultAction succeed_{Common::Success};
  // The handlers are bound to this object's address, so the object must stay in place while its
  // chain runs.
  MethodHandler plain_{this, &ComposedJob::Plain};
  MethodHandler repeat_{this, &ComposedJob::Repeat};
  MethodHandler end_{this, &ComposedJob::End};
};

TEST(JobComposition, RunsItsMethodsWithoutNestingAndPassesACancelOn) {
  RecordingHandler handler;
  ComposedJob job(handler);
  EXPECT_EQ(job.repeats, ComposedJob::REPEATS);
  job.Cancel();
  EXPECT_EQ(CodesOf(handler.GetResult()), (Codes{1, ERROR_CANCELLED}));
}

TEST(ObjectMethodHandler, ReportsBeingReachedWithoutAnObject) {
  Detail::ObjectMethodHandler<ComposedJob> unbound;
  // Without an object there is no method to call, so the handler asserts and gives back the error
  // it was handed.
  EXPECT_FALSE(unbound.Step(Common::Success).Failed());
  EXPECT_EQ(unbound.Step(MakeError(FAILURE)).GetCode(), FAILURE);
  EXPECT_THAT(TakeAssertions(), ElementsAre(HasSubstr("line 65"), HasSubstr("line 67"), HasSubstr("line 67")));
}

}  // namespace
}  // namespace Async
