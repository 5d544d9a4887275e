/*
 * Drives a handler that stands between one operation and the jobs that wait for it. A job from
 * MakeWaitAction ends once Completed has been called, and the delegate set at that time gets the
 * result too. The recording handlers keep what reaches them, so a test can compare the waits with
 * the delegate. Propagation decides whether a wait sees the error code or 0.
 */
#include "async/wait_completion_handler.h"

#include <stdexcept>

#include "tests/async/fakes.h"

namespace Async {
namespace {

TEST(WaitCompletionHandler, GivesEarlyAndLateWaitsTheFirstResultOnlyWhenItPropagates) {
  for (const bool propagate : {false, true}) {
    RecordingHandler early, late, afterAllOthers, secondDelegate;
    // Runs while the delegate is being completed, so the early wait must still be open then.
    RecordingHandler delegate([&] { EXPECT_FALSE(early.IsCompleted()); });
    WaitCompletionHandler waiter;
    waiter.SetPropagation(propagate);
    waiter.SetDelegate(delegate);

    auto earlyJob = waiter.MakeWaitAction()->Perform(early);
    waiter.Completed(MakeError(FAILURE));
    waiter.SetDelegate(secondDelegate);
    // This code reaches the new delegate, but the waits started below still get FAILURE or 0, not
    // 1.
    waiter.Completed(MakeError(1));
    waiter.MakeWaitAction()->Perform(late);
    earlyJob.reset();
    waiter.MakeWaitAction()->Perform(afterAllOthers);

    EXPECT_EQ(delegate.GetResult().GetCode(), FAILURE);
    EXPECT_EQ(secondDelegate.GetResult().GetCode(), 1u);
    for (const RecordingHandler* wait : {&early, &late, &afterAllOthers})
      EXPECT_EQ(wait->GetResult().GetCode(), propagate ? FAILURE : 0);
  }
}

TEST(WaitCompletionHandler, TellsACancelledWaitThatItWasCancelled) {
  for (const bool propagate : {false, true}) {
    RecordingHandler wait, delegate;
    WaitCompletionHandler waiter;
    waiter.SetPropagation(propagate);
    waiter.SetDelegate(delegate);
    // Cancelled before the result arrives, so the later FAILURE must not replace ERROR_CANCELLED,
    // with or without propagation.
    waiter.MakeWaitAction()->Perform(wait)->Cancel();
    waiter.Completed(MakeError(FAILURE));
    EXPECT_EQ(wait.GetResult().GetCode(), ERROR_CANCELLED);
  }
}

TEST(WaitCompletionHandler, ReleasesTheWaitsWhenItsDelegateThrowsOrIsMissing) {
  RecordingHandler first, second;
  RecordingHandler throwing([] { throw std::runtime_error(""); });
  WaitCompletionHandler waiter, orphan;
  waiter.SetDelegate(throwing);
  const auto firstJob = waiter.MakeWaitAction()->Perform(first);
  const auto secondJob = orphan.MakeWaitAction()->Perform(second);

  EXPECT_THROW(waiter.Completed(Common::Success), std::runtime_error);
  orphan.Completed(Common::Success);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  // The one assertion comes from orphan, which has no delegate.
  EXPECT_THAT(TakeAssertions(), ElementsAre(HasSubstr("delegating_action_handler, line 28")));
}

}  // namespace
}  // namespace Async
