/*
 * A JobControl runs one action at a time and hands its result to a handler, whatever the order in
 * which completion, cancel and exceptions arrive. The tests place those events inside the action,
 * inside the inner job's Cancel, afterwards or inside the handler. A cancel that does not end its
 * run as cancelled is kept as a request for the next run, which IsNextRunCancelled both detects
 * and consumes. The control must not call the handler while the action or inner job is still on
 * the stack, because the handler may free them.
 */
#include "async/job_control.h"

#include <stdexcept>

#include "async/cancel_disabling_action.h"
#include "async/idle_action.h"
#include "tests/async/fakes.h"

namespace Async {
namespace {

/// Uses the left-over request up, if there is one.
bool IsNextRunCancelled(JobControl& control) {
  bool performed = false;
  CallAction action([&](ActionHandler& done) {
    performed = true;
    return CompleteWithSuccess(done);
  });
  RecordingHandler handler;
  control.Perform(action, handler, nullptr);
  // A cancelled run never reaches the action and carries the tag of the place that refused it; a
  // success has tag 0.
  EXPECT_EQ(handler.GetResult().GetLocation().LineTag, performed ? 0 : 0x1ce6880afc17c50u + 155);
  return !performed;
}

TEST(JobControl, SettlesEveryOrderOfCompletionAndCancel) {
  // IN_PERFORM is inside the action's Perform, IN_CANCEL inside the inner job's Cancel, LATER
  // after the control's Perform has returned, and IN_HANDLER during delivery.
  enum When { NEVER, IN_PERFORM, IN_CANCEL, LATER, IN_HANDLER };
  // A cancel is used up only if it reached the inner job and the answer was ERROR_CANCELLED. For
  // {LATER, IN_CANCEL, FAILURE}, the late cancel raises innerCancels to 1 and the inner job
  // answers FAILURE, so the request is left over. With an entity given, each failure in the table
  // arrives under ERROR_JOB_FAILED, except the late one without a cancel.
  const struct {
    When cancel, complete;
    Common::ErrorCode result;
    Codes delivered;
    int innerCancels;
    bool leftOver;
  } cases[] = {
      {NEVER, LATER, FAILURE, {FAILURE}, 0, false},
      {NEVER, IN_PERFORM, 0, {}, 0, false},
      {NEVER, IN_PERFORM, FAILURE, {ERROR_JOB_FAILED, FAILURE}, 0, false},
      {LATER, LATER, ERROR_CANCELLED, {ERROR_JOB_FAILED, ERROR_CANCELLED}, 1, false},
      {LATER, LATER, 0, {}, 1, true},
      {LATER, IN_CANCEL, ERROR_CANCELLED, {ERROR_JOB_FAILED, ERROR_CANCELLED}, 1, false},
      {LATER, IN_CANCEL, FAILURE, {ERROR_JOB_FAILED, FAILURE}, 1, true},
      {IN_PERFORM, IN_PERFORM, ERROR_CANCELLED, {ERROR_JOB_FAILED, ERROR_CANCELLED}, 0, true},
      {IN_PERFORM, IN_CANCEL, ERROR_CANCELLED, {ERROR_JOB_FAILED, ERROR_CANCELLED}, 1, false},
      {IN_PERFORM, IN_CANCEL, 0, {}, 1, true},
      {IN_PERFORM, LATER, ERROR_CANCELLED, {ERROR_JOB_FAILED, ERROR_CANCELLED}, 1, false},
      {IN_HANDLER, LATER, 0, {}, 0, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    JobControl control;
    const Testing::FakeJob entity;
    ActionHandler* inner = nullptr;
    int innerCancels = 0;
    RecordingHandler handler([&] {
      if (row.cancel == IN_HANDLER)
        control.Cancel();
    });
    // Where both events share a moment, the cancel comes first. A LATER cancel may nest a call for
    // IN_CANCEL, made by the inner job.
    const auto reach = [&](When moment) {
      if (row.cancel == moment)
        control.Cancel();
      if (row.complete == moment)
        inner->Completed(MakeError(row.result));
      EXPECT_TRUE(moment == LATER || !handler.IsCompleted()) << "completed from inside the action or its job";
    };
    CallAction action([&](ActionHandler& done) {
      inner = &done;
      reach(IN_PERFORM);
      return std::make_shared<Testing::FakeJob>([&] {
        ++innerCancels;
        reach(IN_CANCEL);
      });
    });

    control.Perform(action, handler, &entity);
    reach(LATER);

    EXPECT_EQ(CodesOf(handler.GetResult()), row.delivered);
    EXPECT_EQ(innerCancels, row.innerCancels);
    EXPECT_EQ(IsNextRunCancelled(control), row.leftOver);
    // The call before has consumed a left-over request, so one cancel can never stop two runs.
    EXPECT_FALSE(IsNextRunCancelled(control));
  }
}

TEST(JobControl, LetsOnlyTheFirstCancellerEndTheCancelling) {
  JobControl control;
  RecordingHandler handler;
  CallAction action([&](ActionHandler& done) {
    return std::make_shared<Testing::FakeJob>([&] {
      // Passing this nested cancel on to the inner job would recurse without end. Neither it nor
      // the one after the completion may deliver the result, since the outer Cancel is still using
      // the job.
      control.Cancel();
      done.Completed(MakeCancelledError({}));
      control.Cancel();
      EXPECT_FALSE(handler.IsCompleted()) << "the run has ended, and freed this job, inside its Cancel";
    });
  });
  control.Perform(action, handler, nullptr);
  control.Cancel();
  EXPECT_EQ(handler.GetResult().GetCode(), ERROR_CANCELLED);
}

TEST(JobControl, FinishesARunWhoseInnerCancelThrows) {
  JobControl control;
  RecordingHandler handler;
  CallAction action([&](ActionHandler& done) {
    return std::make_shared<Testing::FakeJob>([&] {
      // The completion arrives before the exception, so the control must still deliver it after
      // tracing what was thrown.
      done.Completed(MakeCancelledError({}));
      throw std::runtime_error("");
    });
  });
  control.Perform(action, handler, nullptr);
  control.Cancel();
  EXPECT_EQ(handler.GetResult().GetCode(), ERROR_CANCELLED);
  EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {ERROR_STD_EXCEPTION}}));
}

TEST(JobControl, DescribesAndTracesThrownErrors) {
  JobControl control;
  CallAction action([](ActionHandler& done) -> std::shared_ptr<Job> {
    // The error thrown next overrides this success: the handler gets 0xF90006 with FAILURE as its
    // cause.
    done.Completed(Common::Success);
    throw MakeError(FAILURE);
  });
  RecordingHandler handler([] { throw MakeError(1); });
  control.Perform(action, handler, nullptr);

  const Common::Error result = handler.GetResult();
  EXPECT_EQ(CodesOf(result), (Codes{0xF90006, FAILURE}));
  EXPECT_EQ(result.GetMessage(), u"'Starting an action' has thrown an error.");
  EXPECT_EQ(result.GetLocation().line, 50u);
  EXPECT_EQ(result.GetNumberArgument("TraceLevel"), 1u);
  // The first trace is the action's error, the second the one thrown by the handler, which has no
  // one else to go to.
  EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {0xF90006, FAILURE}}, Traced{4, {0xF90006, 1}}));
}

// An exception that is not a Common::Error goes to the caller of Perform instead of the handler.
// The success reported before it is dropped, and the control must be left without a run or a
// cancel request.
TEST(JobControl, PassesOtherExceptionsOnAndIsReadyAgain) {
  JobControl control;
  CallAction action([](ActionHandler& done) -> std::shared_ptr<Job> {
    done.Completed(Common::Success);
    throw std::bad_alloc();
  });
  RecordingHandler handler;
  EXPECT_THROW(control.Perform(action, handler, nullptr), std::bad_alloc);
  EXPECT_FALSE(IsNextRunCancelled(control));
  EXPECT_FALSE(handler.IsCompleted());
}

TEST(JobControl, MayBeDestroyedByItsHandler) {
  for (const bool cancel : {false, true}) {
    auto control = std::make_unique<JobControl>();
    ManualAction action(ManualAction::OnCancel::COMPLETE);
    // The handler frees the control while its Perform, Cancel or completion is on the stack, so no
    // member may be touched after the handler has been called.
    RecordingHandler handler([&] { control.reset(); });
    control->Perform(action, handler, nullptr);
    cancel ? control->Cancel() : action.Complete();
    EXPECT_EQ(handler.GetResult().Failed(), cancel);
  }
}

TEST(JobControl, ReportsMisuse) {
  RecordingHandler handler;
  {
    JobControl control;
    CallAction twice([](ActionHandler& done) {
      done.Completed(Common::Success);
      return CompleteImmediately(MakeError(FAILURE), done);
    });
    control.Perform(twice, handler, nullptr);
    // Of the two completions the later one counts, so FAILURE replaces the success.
    EXPECT_EQ(handler.GetResult().GetCode(), FAILURE);

    IdleAction idle;
    control.Perform(idle, handler, nullptr);
    control.Perform(idle, handler, nullptr);
  }
  // The assertions come in the order of the misuses: a second completion, a Perform during a run,
  // and destruction during a run.
  EXPECT_THAT(TakeAssertions(), ElementsAre(HasSubstr("line 478"), HasSubstr("line 220"), HasSubstr("line 140")));
}

TEST(CancelDisablingAction, LetsTheOperationRunToItsOwnEnd) {
  // The inner action would complete as cancelled if a cancel reached it, so receiving FAILURE
  // shows that the cancel was held back.
  auto owned = std::make_unique<ManualAction>(ManualAction::OnCancel::COMPLETE);
  ManualAction& inner = *owned;
  const auto action = MakeCancelDisablingAction(std::move(owned));
  RecordingHandler handler;
  const auto job = action->Perform(handler);
  job->Cancel();
  inner.Complete(MakeError(FAILURE));
  EXPECT_EQ(CodesOf(handler.GetResult()), Codes{FAILURE});
}

}  // namespace
}  // namespace Async
