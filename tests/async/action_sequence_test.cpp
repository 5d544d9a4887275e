/*
 * Checks in which order a sequence starts its actions, when it stops and which result its handler
 * gets, for `ActionSequence` and for `Journal`. Actions that complete inline run to the end within
 * `Perform`. A `ManualAction` suspends the run until the test calls `Complete`, and by then the
 * sequence object may be gone, so the returned job has to carry the rest.
 */
#include "async/action_sequence.h"

#include <string>

#include "async/journal.h"
#include "tests/async/fakes.h"

namespace Async {
namespace {

// Makes the cyclic mode settable on either sequence type, so that one table can drive both.
template <typename Base>
struct Cyclic final : Base {
  bool IsCyclic() const override { return cyclic; }

  bool cyclic = true;
};

TEST(ActionSequence, SucceedsWithoutAJobWhenItIsEmpty) {
  ActionSequence sequence;
  sequence.Add(nullptr);
  RecordingHandler handler;
  EXPECT_EQ(sequence.Perform(handler), nullptr);
  EXPECT_FALSE(handler.GetResult().Failed());
}

template <typename Sequence>
void ExpectTheEndsOfASequence() {
  // `failingCall` counts calls from 1 across all cycles, and 0 matches none. In the row with
  // "abcab" the fifth call is the second `b`, where 0xF9000F ends a cyclic sequence with success;
  // without cycles the same code is a failure. 0xF9000E ends both kinds with success. A cyclic row
  // needs a failing call, or its inline actions would go on forever.
  const struct {
    bool cyclic;
    std::size_t failingCall;
    Common::ErrorCode cause;
    std::string calls;
    Codes result;
  } cases[] = {
      {false, 0, 0, "abc", {}},
      {false, 2, FAILURE, "ab", {ERROR_JOB_FAILED, 1, FAILURE}},
      {false, 2, 0xF9000E, "ab", {}},
      {false, 2, 0xF9000F, "ab", {ERROR_JOB_FAILED, 1, 0xF9000F}},
      {true, 5, 0xF9000F, "abcab", {}},
      {true, 4, 0xF9000E, "abca", {}},
      {true, 4, FAILURE, "abca", {ERROR_JOB_FAILED, 1, FAILURE}},
  };
  for (const auto& row : cases) {
    Cyclic<Sequence> sequence;
    sequence.cyclic = row.cyclic;
    std::string calls;
    for (const char name : {'a', 'b', 'c'}) {
      sequence.Add(std::make_shared<CallAction>([&, name](ActionHandler& done) {
        calls += name;
        const bool fails = calls.size() == row.failingCall;
        // The code sits one level down, as the cause of error 1, so an end code has to be found
        // within the chain.
        return CompleteImmediately(fails ? WithCause(MakeError(1), MakeError(row.cause)) : Common::Success, done);
      }));
    }
    RecordingHandler handler;
    EXPECT_NE(sequence.Perform(handler), nullptr);
    EXPECT_EQ(calls, row.calls);
    EXPECT_EQ(CodesOf(handler.GetResult()), row.result);
  }
}

TEST(ActionSequence, RunsUntilAFailureOrAnEndCode) {
  ExpectTheEndsOfASequence<ActionSequence>();
  ExpectTheEndsOfASequence<Journal>();
}

TEST(ActionSequence, RunsAMillionInlineActionsAtOneStackDepth) {
  constexpr int COUNT = 1'000'000;
  int calls = 0;
  int callsAtFirstDepth = 0;
  const void* firstFrame = nullptr;
  const auto action = std::make_shared<CallAction>([&](ActionHandler& done) {
    if (calls++ == 0)
      firstFrame = __builtin_frame_address(0);
    // An equal frame address means that this call is no deeper than the first. Were each action
    // started from within the completion of the one before, the addresses would differ and the
    // stack would run out.
    callsAtFirstDepth += __builtin_frame_address(0) == firstFrame ? 1 : 0;
    return CompleteWithSuccess(done);
  });
  ActionSequence sequence;
  for (int i = 0; i < COUNT; ++i)
    sequence.Add(action);

  RecordingHandler handler;
  sequence.Perform(handler);
  EXPECT_FALSE(handler.GetResult().Failed());
  EXPECT_EQ(callsAtFirstDepth, COUNT);
}

TEST(ActionSequence, DoesNotStartTheNextActionAfterACancelAndMayBeDestroyedByItsHandler) {
  const auto first = std::make_shared<ManualAction>();
  const auto second = std::make_shared<ManualAction>();
  std::shared_ptr<Job> job;
  RecordingHandler handler([&] { job.reset(); });
  {
    ActionSequence sequence;
    sequence.Add(first);
    sequence.Add(second);
    job = sequence.Perform(handler);
  }
  // The cancel is passed on to the running action, which here still takes until `Complete` to
  // finish. Only then does the handler get its result, and it drops the last reference to the job
  // while the job is completing it.
  job->Cancel();
  EXPECT_EQ(first->cancels, 1);
  first->Complete();
  EXPECT_EQ(second->starts, 0);
  EXPECT_EQ(CodesOf(handler.GetResult()), Codes{ERROR_CANCELLED});
}

TEST(ActionSequence, ThrowsAStandardExceptionToItsCallerOrElseCompletesWithIt) {
  const auto throwing = std::make_shared<CallAction>(Throwing(std::bad_alloc()));
  RecordingHandler handler;

  ActionSequence immediate;
  immediate.Add(MakeSuccessAction());
  immediate.Add(throwing);
  EXPECT_THROW(immediate.Perform(handler), std::bad_alloc);
  EXPECT_FALSE(handler.IsCompleted());

  const auto first = std::make_shared<ManualAction>();
  ActionSequence delayed;
  delayed.Add(first);
  delayed.Add(throwing);
  // `first` is still pending, so `Perform` returns before `throwing` starts. No caller is left to
  // catch the exception, and the handler gets it as an error instead.
  const auto job = delayed.Perform(handler);
  first->Complete();
  EXPECT_EQ(CodesOf(handler.GetResult()), Codes{ERROR_STD_EXCEPTION});
}

TEST(Journal, CompletesItsHandlerThenTheWaitsForCompletionThenThoseForTheResult) {
  std::string order;
  std::shared_ptr<Job> job, completionJob, resultJob;
  const auto noting = [&](char name, std::shared_ptr<Job>& own) {
    return RecordingHandler([&order, name, &own] {
      order += name;
      own.reset();
    });
  };
  RecordingHandler handler = noting('h', job);
  RecordingHandler completion = noting('c', completionJob);
  RecordingHandler result = noting('r', resultJob);
  const auto action = std::make_shared<ManualAction>();
  {
    Journal journal;
    journal.Add(action);
    // The waits are registered in the reverse of the expected order, which shows that their kind
    // decides and not their age.
    resultJob = journal.WaitResult()->Perform(result);
    completionJob = journal.WaitCompletion()->Perform(completion);
    job = journal.Perform(handler);
  }
  // Cancelling a wait for completion does not end it: it is still completed after the journal's
  // handler, and with success although the action fails.
  completionJob->Cancel();
  EXPECT_EQ(order, "");

  action->Complete(MakeError(FAILURE));
  EXPECT_EQ(order, "hcr");
  EXPECT_EQ(CodesOf(handler.GetResult()), Codes{FAILURE});
  EXPECT_EQ(CodesOf(completion.GetResult()), Codes{});
  EXPECT_EQ(CodesOf(result.GetResult()), Codes{FAILURE});
}

}  // namespace
}  // namespace Async
