/*
 * Checks that a selection asks its policy first and reaches the wrapped input only when the policy
 * has no objection. Both steps are asynchronous: the fake policy and the fake input hand their
 * completion to actions, which a test finishes by hand or lets finish at once. The tests cover the
 * outcome and its trace, the lifetime of arguments and jobs, cancelling, and lack of memory.
 */
#include "protection/policy_based_selection.h"

#include <cstdint>
#include <memory>
#include <thread>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "async/immediate_result.h"
#include "common/scope_exit.h"
#include "common/trace.h"
#include "tests/protection/fake_selection.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/manual_action.h"
#include "tests/support/recording_handler.h"
#include "tests/support/trace_log.h"
#include "tests/support/units.h"

namespace Vosk::Pvx {
namespace {

using Testing::CodesOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::MakeError;
using Testing::ManualAction;

/// Gives a prepared answer, and leaves the completion to an action.
class FakePolicy final : public SelectionPolicy {
 public:
  explicit FakePolicy(Async::Action& action, CheckResult answer = {}) : action_(action), answer_(std::move(answer)) {}

  std::shared_ptr<Async::Job> Check(const Zmk::ItemKey& key, const std::shared_ptr<const Kiv::View::Unit>& unit,
                                    CheckResult& result, Async::ActionHandler& handler) const override {
    // Stores addresses instead of copies, so that a test can see whether the arguments are still
    // intact after the caller has changed its own. They may be read only while the job that owns
    // them is alive.
    lastKey = &key;
    lastUnit = &unit;
    // The answer has to be in place before the action runs, since an immediate action may complete
    // the handler inside Perform.
    result = answer_;
    return action_.Perform(handler);
  }

  mutable const Zmk::ItemKey* lastKey = nullptr;
  mutable const std::shared_ptr<const Kiv::View::Unit>* lastUnit = nullptr;

 private:
  Async::Action& action_;
  const CheckResult answer_;
};

class PolicySelection : public testing::Test {
 protected:
  const Zmk::ItemKey key{u"/some/folder/file", "file"};
  const std::shared_ptr<const Kiv::View::Unit> unit = Testing::Nil().Copy();
  // With this mode a cancelled step finishes by itself, so a test can read the handler's result
  // right after Cancel.
  ManualAction check{ManualAction::OnCancel::COMPLETE};
  ManualAction inclusion{ManualAction::OnCancel::COMPLETE};
  FakePolicy policy{check};
  Testing::FakeSelection input{inclusion};
  PolicyBasedSelection selection{policy, input};
  Testing::RecordingHandler handler;
};

TEST_F(PolicySelection, IncludesWhatThePolicyLetsThroughAndTracesEveryFailure) {
  // The expected traces have level 1, so the threshold is lowered for this test. The scope guard
  // restores it even when an ASSERT leaves the test early.
  Common::SetTraceThreshold(1);
  const Common::ScopeExit restore([] { Common::SetTraceThreshold(2); });

  // A verdict counts only if hasVerdict is set: with verdict 8, the row with 0 reaches the input
  // and the row with 1 is refused with 8. A failure of the check itself goes before the verdict,
  // so 7 wins over 8. In the last row the policy agrees and the 9 comes from the input.
  const struct {
    Common::ErrorCode checked;
    std::uint32_t hasVerdict;
    Common::ErrorCode verdict, included;
    bool reachesInput;
    Common::ErrorCode result;
  } cases[] = {
      {0, 0, 0, 0, true, 0},  {0, 1, 0, 0, true, 0},  {0, 0, 8, 0, true, 0},
      {0, 1, 8, 0, false, 8}, {7, 1, 8, 0, false, 7}, {0, 1, 0, 9, true, 9},
  };
  for (const auto& row : cases) {
    for (const bool later : {false, true}) {
      SCOPED_TRACE(testing::Message() << "row " << &row - cases << ", later " << later);
      Async::ImmediateResultAction checkAtOnce(MakeError(row.checked));
      Async::ImmediateResultAction includeAtOnce(MakeError(row.included));
      // The cast gives both branches the common base type, so that the conditional yields a
      // reference to the chosen action.
      const FakePolicy judge(later ? static_cast<Async::Action&>(check) : checkAtOnce,
                             {row.hasVerdict, MakeError(row.verdict)});
      Testing::FakeSelection target(later ? static_cast<Async::Action&>(inclusion) : includeAtOnce);
      std::shared_ptr<Async::Job> job;
      // Drops the test's share of the job from inside the completion, so the job must not rely on
      // its caller to stay alive until the handler returns.
      Testing::RecordingHandler releasing([&] { job.reset(); });

      // The selection is a temporary and is gone after this statement, while in the later rounds
      // the check is still pending. The job therefore may not refer back to it.
      job = PolicyBasedSelection(judge, target).Include(key, unit, releasing);
      // Completes the check on another thread, which then also starts the inclusion. Joining at
      // once keeps the rest of the round sequential.
      if (check.IsRunning())
        std::thread([&] { check.Complete(MakeError(row.checked)); }).join();
      if (inclusion.IsRunning())
        inclusion.Complete(MakeError(row.included));

      EXPECT_EQ(CodesOf(releasing.GetResult()), CodesOf(MakeError(row.result)));
      EXPECT_EQ(target.included.size(), row.reachesInput ? 1U : 0U);
      // A failing row leaves exactly one trace, whichever step failed, and a successful row leaves
      // none. The trace wraps the error, while the handler gets the error without the wrapper.
      const auto traces = Testing::TakeTraces();
      ASSERT_EQ(traces.size(), row.result ? 1U : 0U);
      for (const Testing::TraceRecord& trace : traces) {
        EXPECT_EQ(trace.level, 1);
        EXPECT_THAT(CodesOf(trace.error), ElementsAre(0x133003D, row.result));
        EXPECT_EQ(trace.error.GetMessage(), u"Item '/some/folder/file' cannot be protected for the following reason.");
        EXPECT_EQ(trace.error.GetLocation().LineTag, 0x85df08c45e1e0666 + 77);
      }
    }
  }
}

TEST_F(PolicySelection, ChecksAndIncludesItsOwnCopiesOfTheArguments) {
  auto callersKey = key;
  auto callersUnit = unit;
  const auto job = selection.Include(callersKey, callersUnit, handler);
  // Include has returned but the check is still pending, so overwriting the caller's variables
  // here shows whether the job holds its own key and unit.
  callersKey = {};
  callersUnit.reset();
  EXPECT_EQ(*policy.lastKey, key);
  EXPECT_EQ(*policy.lastUnit, unit);

  check.Complete();
  EXPECT_THAT(input.included, ElementsAre(key));
  EXPECT_EQ(input.lastUnit, unit);
  inclusion.Complete();
  EXPECT_EQ(handler.GetResult(), Common::Success);
}

TEST_F(PolicySelection, CancelsWhicheverStepIsRunning) {
  // Cancelled during the check, the job never gets to the input, which is why nothing is included.
  selection.Include(key, unit, handler)->Cancel();
  EXPECT_THAT(CodesOf(handler.GetResult()), ElementsAre(0xF90002));
  EXPECT_THAT(input.included, IsEmpty());

  Testing::RecordingHandler second;
  const auto job = selection.Include(key, unit, second);
  check.Complete();
  // The check is already over, so this reaches the inclusion. The one cancel counted for the check
  // dates from the first half of the test.
  job->Cancel();
  EXPECT_THAT(CodesOf(second.GetResult()), ElementsAre(0xF90002));
  EXPECT_EQ(check.cancels, 1);
  EXPECT_EQ(inclusion.cancels, 1);
}

TEST_F(PolicySelection, RunsToItsEndWhenTheJobIsReleasedEarly) {
  // Only a weak pointer is kept, so the running steps must hold the job themselves. Its expiry at
  // the end shows that no ownership cycle remains.
  const std::weak_ptr job = selection.Include(key, unit, handler);
  check.Complete();
  inclusion.Complete();
  EXPECT_EQ(handler.GetResult(), Common::Success);
  EXPECT_THAT(input.included, ElementsAre(key));
  EXPECT_TRUE(job.expired());
}

TEST_F(PolicySelection, DeliversARefusalEvenWithoutMemoryForItsTrace) {
  const Common::Error reason = MakeError(7);
  // Round n makes the nth allocation fail, and the loop ends with the first round in which the
  // fault did not fire, when every allocation of the refusal has had its turn.
  for (std::int64_t nth = 1;; ++nth) {
    Testing::RecordingHandler refused;
    const auto job = selection.Include(key, unit, refused);
    // Armed after Include, so that only allocations made while the refusal is delivered can fail,
    // not those that set up the job.
    const Testing::AllocationFault fault(nth);
    check.Complete(reason);
    EXPECT_EQ(refused.GetResult(), reason) << nth;
    if (!fault.HasFired())
      break;
  }
}

/// Tells by a share of `token` how many of its selections are alive.
class WatchedFactory final : public SelectionFactory {
 public:
  explicit WatchedFactory(std::shared_ptr<int> token) : token_(std::move(token)) {}

  std::unique_ptr<Selection> CreateSelection(Selection& input) override {
    return std::make_unique<Watched>(input, token_);
  }

 private:
  struct Watched final : DelegatingSelection {
    Watched(Selection& input, std::shared_ptr<int> token) : DelegatingSelection(input), share(std::move(token)) {}

    std::shared_ptr<int> share;
  };

  const std::shared_ptr<int> token_;
};

TEST_F(PolicySelection, FromTheFactoryOwnsTheInnerSelectionAndPutsThePolicyFirst) {
  const auto token = std::make_shared<int>();
  const auto factory =
      MakeInputHoldingSelectionFactory(std::make_unique<FakePolicy>(check), std::make_unique<WatchedFactory>(token));
  auto made = factory->CreateSelection(input);
  // Three shares: the test's, the factory's and that of the one inner selection.
  EXPECT_EQ(token.use_count(), 3);

  const auto job = made->Include(key, unit, handler);
  // The check is still pending, so the input must not have seen the key yet.
  EXPECT_FALSE(made->Contains(key));
  check.Complete();
  inclusion.Complete();
  EXPECT_EQ(handler.GetResult(), Common::Success);
  EXPECT_TRUE(made->Contains(key));

  // The finished job is still held here, yet the count drops to two, so the inner selection
  // belongs to the made selection and not to the job.
  made.reset();
  EXPECT_EQ(token.use_count(), 2);
}

}  // namespace
}  // namespace Vosk::Pvx
