/// The framework's one promise, that a handler is completed exactly once, under races and failing allocations.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "async/error.h"
#include "async/gateway.h"
#include "async/host_imports.h"
#include "async/job_control.h"
#include "async/journal.h"
#include "async/silent_work_adaptor.h"
#include "host/async_service.h"
#include "tests/async/fakes.h"
#include "tests/support/allocations.h"

namespace Async {
namespace {

// Each round has its own seed, so this is also the number of different mixtures of actions that a
// test tries per thread count.
constexpr std::uint32_t ROUNDS = 300;
constexpr int ACTIONS = 6;

using Random = std::mt19937;

/// Shifts a thread against the others without ordering them.
void Dawdle(std::uint64_t seed) {
  // Spins at most 4095 times. A seed of 20 gives 20 % 13 = 7, a bound of 1 << 7 = 128 and so 20
  // turns; a seed of 13 gives a bound of 1 and no turn. Small bounds are as frequent as large
  // ones, which varies the scale of the delay. The relaxed access to a local variable synchronizes
  // with nothing, so it cannot hide a data race.
  for (std::atomic<std::uint64_t> left = seed % (1u << seed % 13); left.fetch_sub(1, std::memory_order_relaxed) > 0;) {
  }
}

/// An operation that the service and any cancellers race to complete.
class RacingJob final : public Job, public ActionHandler {
 public:
  RacingJob(ActionHandler& handler, bool completesInCancel)
      : handler_(&handler), completesInCancel_(completesInCancel) {}

  EntityDescription Describe() const override { return {}; }
  std::uint64_t GetId() const override { return 0; }

  void Completed(const Common::Error& result) override {
    // The exchange lets one caller alone take the handler, whichever of the service and the
    // cancellers comes first. The others find null and do nothing.
    if (ActionHandler* handler = handler_.exchange(nullptr))
      handler->Completed(result);
  }

  void Cancel() override {
    if (completesInCancel_)
      Completed(MakeCancelledError({}));
    // Plain, so that a sanitizer sees two cancellers at once, or a job that is freed under its canceller.
    ++cancels_;
  }

 private:
  std::atomic<ActionHandler*> handler_;
  const bool completesInCancel_;
  int cancels_ = 0;
};

// Takes the completion of the work item on the service, which is separate from that of the action.
// It has no state, so all threads can share it, and it outlives the rounds.
struct IgnoringHandler final : ActionHandler {
  void Completed(const Common::Error&) override {}
} ignoringHandler;

/// An action that completes in one of all the ways there are.
std::shared_ptr<Action> MakeErraticAction(Random& random) {
  enum Way { INLINE, INLINE_FAILURE, THROWN, ON_SERVICE, WITHOUT_JOB, IN_CANCEL };
  // Repeated entries are weights: of 14, four are `INLINE`, three `ON_SERVICE` and four
  // `IN_CANCEL`, and the others occur once. Failures are rare so that many sequences get past
  // their first actions.
  constexpr std::array WAYS{INLINE,     INLINE,     INLINE,      INLINE,    INLINE_FAILURE, THROWN,    ON_SERVICE,
                            ON_SERVICE, ON_SERVICE, WITHOUT_JOB, IN_CANCEL, IN_CANCEL,      IN_CANCEL, IN_CANCEL};
  // Both numbers are drawn when the action is made and not when it runs, because the generator is
  // not thread-safe and a seed should give the same actions again.
  return std::make_shared<CallAction>(
      [way = WAYS[random() % WAYS.size()], delay = random()](ActionHandler& handler) -> std::shared_ptr<Job> {
        if (way == THROWN)
          throw MakeError(FAILURE);
        if (way == INLINE || way == INLINE_FAILURE)
          return CompleteImmediately(way == INLINE ? Common::Success : MakeError(FAILURE), handler);

        // Shared with the work item, so the job lives until the service has completed it, even if
        // the caller drops it or never gets it.
        const auto job = std::make_shared<RacingJob>(handler, way == IN_CANCEL);
        const auto complete = [job, delay] {
          Dawdle(delay);
          job->Completed(Common::Success);
        };
        GetAsyncServiceInstance()->ExecuteShared(MakeSilentWork(complete), ignoringHandler);
        // The service may complete the handler before, during or after this pause, so a caller has
        // to cope with a completion that overtakes the return of the job.
        Dawdle(delay / 16);
        // Null usually goes with an action that has completed inline. Here the completion may
        // still be to come, and there is nothing to cancel.
        return way == WITHOUT_JOB ? nullptr : job;
      });
}

/// A handler that notifies its thread, as if it were to block, so that forks join the race.
struct BlockingHandler final : ActionHandler {
  void Completed(const Common::Error& result) override {
    // Notifies before recording, so that other threads can take over waiting work while this
    // completion is still unfinished.
    NotifyThisThread();
    recorded.Completed(result);
  }

  RecordingHandler recorded;
};

class ExactlyOnce : public testing::TestWithParam<int> {
 protected:
  /// Plays one round for each seed.
  void Play(const std::function<void()>& round) {
    // Stops at the first round that fails, and the trace names its seed. The seed repeats the
    // actions and delays but not the interleaving of the threads.
    for (std::uint32_t seed = 0; seed < ROUNDS && !HasFailure(); ++seed) {
      SCOPED_TRACE(seed);
      random.seed(seed);
      round();
    }
  }

  /// Runs `act` against two threads that `cancel`, and waits for all that comes of it.
  void Race(const std::function<void()>& act, const std::function<void()>& cancel) {
    // A starting gate for the three threads: each counts itself in and spins until the count is
    // zero, so that none begins while another is still being created.
    std::atomic<int> missing = 3;
    const auto run = [&](const std::function<void()>& call, std::uint64_t delay) {
      for (--missing; missing > 0;)
        std::this_thread::yield();
      Dawdle(delay);
      call();
    };
    {
      const std::jthread first(run, cancel, random());
      const std::jthread second(run, cancel, random());
      // Waits at most 63 turns, against up to 4095 for the cancellers, so that cancels often meet
      // an operation that is under way. The draws for all three are made on the test's thread.
      run(act, random() % 64);
    }
    // The cancellers have been joined by now. The service must be idle before the round returns,
    // since its work uses objects on the round's stack.
    service.Drain();
  }

  static void ExpectAKnownResult(const RecordingHandler& handler) {
    const Common::Error result = handler.GetResult();
    // Accepts a success, an injected failure or a cancellation at any depth of the chain. Any
    // other error would come from the framework itself.
    EXPECT_TRUE(!result.Failed() || result.HasCodeInChain(FAILURE) || result.HasCodeInChain(ERROR_CANCELLED))
        << testing::PrintToString(result);
  }

  Host::AsyncService service{static_cast<std::size_t>(GetParam())};
  Random random;
};

// One service thread leaves the races to the test's own three threads, while four also let
// completions run against each other.
INSTANTIATE_TEST_SUITE_P(Threads, ExactlyOnce, testing::Values(1, 4));

TEST_P(ExactlyOnce, ThroughJobControl) {
  Play([&] {
    JobControl control;
    const Testing::FakeJob entity;
    const auto action = MakeErraticAction(random);
    RecordingHandler handler;
    Race([&] { control.Perform(*action, handler, &entity); }, [&] { control.Cancel(); });
    ExpectAKnownResult(handler);
  });
}

TEST_P(ExactlyOnce, ThroughNestedSequencesAndTheirWaits) {
  Play([&] {
    Journal journal;
    const auto inner = std::make_shared<ActionSequence>();
    journal.Add(inner);
    for (int i = 0; i < ACTIONS / 2; ++i) {
      inner->Add(MakeErraticAction(random));
      journal.Add(MakeErraticAction(random));
    }
    BlockingHandler handler, completion, result;
    // This wait is never cancelled, so it must succeed in every round, whatever becomes of the
    // actions and of the other wait.
    const auto completionJob = journal.WaitCompletion()->Perform(completion);
    const auto resultJob = journal.WaitResult()->Perform(result);

    // The job control lets the cancellers in before there is a job to cancel.
    JobControl control;
    Race([&] { control.Perform(journal, handler, nullptr); },
         [&] {
           control.Cancel();
           resultJob->Cancel();
         });
    ExpectAKnownResult(handler.recorded);
    ExpectAKnownResult(result.recorded);

    // A cancel that came before the start has kept the journal from running.
    RecordingHandler rerun;
    // If the journal has not run, its wait for completion is still pending, and a second run is
    // needed to answer it. The job is held until the service is idle.
    const auto rerunJob = completion.recorded.IsCompleted() ? nullptr : journal.Perform(rerun);
    service.Drain();
    EXPECT_FALSE(completion.recorded.GetResult().Failed());
  });
}

TEST_P(ExactlyOnce, ThroughStepControl) {
  Play([&] {
    std::vector<std::shared_ptr<Action>> actions;
    for (int i = 0; i < ACTIONS; ++i)
      actions.push_back(MakeErraticAction(random));
    const auto control = std::make_shared<StepControl>();
    // Counts the action that the race itself starts. It is a plain integer on purpose of the
    // check: steps must follow one another, even on different threads.
    std::size_t started = 1;
    // The step has to name its own address in its lambda, so the storage exists first and the step
    // is built in it.
    std::optional<CallStep> step;
    step.emplace([&](const Common::Error& previous) {
      // `previous` matters only after the last action. Until then the step goes on despite
      // failures and cancels, which is why all actions must have been started in the end.
      if (started == actions.size())
        return previous;
      control->Perform(*actions[started++], &*step);
      NotifyThisThread();
      return Common::Success;
    });
    RecordingHandler handler;
    control->Setup(handler, &*step, nullptr);
    Race([&] { control->Perform(*actions[0], &*step); }, [&] { control->Cancel(); });
    ExpectAKnownResult(handler);
    EXPECT_EQ(started, actions.size());
  });
}

TEST_P(ExactlyOnce, ThroughTheGateway) {
  using Kind = Detail::GatewayLogic::Kind;
  struct Requester final : ActionHandler {
    void Completed(const Common::Error& result) override {
      // A request ends either with a flag or with an error, never with both or neither.
      EXPECT_EQ(flag == nullptr, result.Failed());
      if (flag && kind == Kind::EXCLUSIVE)
        ++*guarded;
      else if (flag)
        seen = *guarded;
      // Given back only after the access above, because this lets the next requester in.
      flag.reset();
      blocking.Completed(result);
    }

    Kind kind = Kind::SHARED;
    int* guarded = nullptr;  ///< By nothing but the gate.
    int seen = 0;
    std::unique_ptr<Gateway::Flag> flag;
    BlockingHandler blocking;
    std::shared_ptr<Job> job;
  };

  Play([&] {
    std::unique_ptr<Gateway::Flag> creator;
    Gateway gateway(creator);
    int guarded = 0;
    std::array<Requester, ACTIONS> early, late;
    const auto capture = [&](Requester& requester) {
      requester.kind = random() % 3 == 0 ? Kind::EXCLUSIVE : Kind::SHARED;
      requester.guarded = &guarded;
      requester.job = Detail::GatewayLogic::Capture(gateway, requester.flag, requester, requester.kind);
    };
    // The creator's flag still closes the gate, so these requests all wait, and their jobs are
    // stored before a canceller can touch them.
    std::ranges::for_each(early, capture);
    Race(
        [&] {
          creator.reset();
          std::ranges::for_each(late, capture);
        },
        [&] {
          // Both cancellers take the same jobs, 0, 2 and 4, so each is cancelled twice while it
          // may also be granted.
          for (std::size_t i = 0; i < early.size(); i += 2)
            early[i].job->Cancel();
        });
    for (std::size_t i = 0; i < early.size(); ++i) {
      ExpectAKnownResult(early[i].blocking.recorded);
      EXPECT_FALSE(late[i].blocking.recorded.GetResult().Failed());
    }
  });
}

/// Starts a service, and on it a journal with waits whose steps complete inline and on the service.
void RunAJournalOnANewService(const Testing::AllocationFault& fault) {
  // Created under the fault too, so that failures in starting the service are covered. It is
  // declared first because the actions refer to it.
  Host::AsyncService service(1);
  const auto onService = std::make_shared<CallAction>(
      [&](ActionHandler& done) { return service.ExecuteShared(MakeSilentWork([] {}), done); });
  Journal journal;
  for (int i = 0; i < 2; ++i) {
    journal.Add(MakeSuccessAction());
    journal.Add(onService);
  }

  RecordingHandler handler, wait;
  const auto waitJob = journal.WaitResult()->Perform(wait);
  std::shared_ptr<Job> job;
  try {
    job = journal.Perform(handler);
  } catch (const std::bad_alloc&) {
    // The journal has not started and will not answer the wait, so the wait has to be cancelled to
    // complete.
    waitJob->Cancel();
  }
  service.Drain();
  // Either the run threw and the handler was left alone, or a job came back and the handler was
  // completed.
  EXPECT_EQ(handler.IsCompleted(), job != nullptr);
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_TRUE(fault.HasFired() || !wait.GetResult().Failed());
}

TEST(ExactlyOnceWithoutMemory, ARunEitherThrowsOrCompletesAndLeaksNothing) {
  // This error is made once and then kept. Making it up front keeps its allocations out of the
  // first run, so that the runs are comparable.
  static_cast<void>(GetPendingResultError());
  for (std::int64_t nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    const Testing::AllocationFault fault(nth);
    try {
      RunAJournalOnANewService(fault);
    } catch (const std::bad_alloc&) {
      EXPECT_TRUE(fault.HasFired());
    }
    // Each pass fails one allocation later. A run that made 40 allocations would end the loop at
    // `nth` = 41, the first fault that is never reached.
    if (!fault.HasFired())
      break;
  }
}

}  // namespace
}  // namespace Async
