/*
 * A TailRecursionController turns requests made during a pass into another pass after it, so a
 * loop can ask for itself without nesting. Continue runs a pass at once, and returns true, unless
 * its thread is already inside one; then the request stays pending. A pending request need not
 * wait for a pass that lingers: another thread, a notification or the end of a metronome period
 * can have it served elsewhere. The tests drive these routes by hand through ManualService and pin
 * down how often periods start, and the last one repeats the move with real threads.
 */
#include "async/tail_recursion_controller.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "host/async_service.h"
#include "tests/async/fakes.h"
#include "tests/support/allocations.h"
#include "tests/support/manual_service.h"

namespace Async {
namespace {

// GetSelf needs an owning shared_ptr, so each loop is made with make_shared. The counter is atomic
// because passes may run on several threads, and its new value numbers the pass given to onPass.
struct Trampoline final : TailRecursionController, std::enable_shared_from_this<Trampoline> {
  std::shared_ptr<void> GetSelf() override { return shared_from_this(); }
  void Process() override { onPass(++passes); }

  std::atomic<int> passes = 0;
  std::function<void(int)> onPass;
};

TEST(TailRecursionController, CollapsesTheRequestsOfAPassIntoOneMoreAfterIt) {
  Testing::ManualService service;
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    if (pass == 1) {
      // Both requests find the thread inside pass 1 and merge into one pending request. It is
      // served as pass 2 after pass 1 has returned but before the outer Continue does, so the
      // total is 2.
      EXPECT_FALSE(loop->Continue());
      EXPECT_FALSE(loop->Continue());
      EXPECT_EQ(loop->passes, 1);
    }
  };
  EXPECT_TRUE(loop->Continue());
  EXPECT_EQ(loop->passes, 2);
  EXPECT_EQ(service.periodsStarted, 1);
  EXPECT_THAT(service.GetPeriods(), IsEmpty());
}

TEST(TailRecursionController, LetsPassesThatEndSoonAfterTheirRequestShareOnePeriod) {
  constexpr int PASSES = 1000;
  Testing::ManualService service;
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    if (pass < PASSES)
      loop->Continue();
  };
  loop->Run();
  EXPECT_EQ(loop->passes, PASSES);
  // A period for each of the 999 requests would be wasteful, so one is kept across the passes. It
  // is ended before Run returns.
  EXPECT_EQ(service.periodsStarted, 1);
  EXPECT_THAT(service.GetPeriods(), IsEmpty());
}

TEST(TailRecursionController, ServesAnotherThreadAtOnceOnThatThread) {
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    if (pass == 1) {
      // The other thread is not inside a pass, so it may run pass 2 while pass 1 is still going
      // on. Joining it within pass 1 proves that it did not wait for that pass.
      std::thread([&] { EXPECT_TRUE(loop->Continue()); }).join();
      EXPECT_EQ(loop->passes, 2);
    }
  };
  loop->Run();
  EXPECT_EQ(loop->passes, 2);
}

TEST(TailRecursionController, DoesNotNestAfterAnotherThreadHasRunAPassMeanwhile) {
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    if (pass == 1) {
      std::thread([&] { loop->Continue(); }).join();
      // Pass 2 has come and gone on another thread, yet this thread is still inside pass 1. The
      // controller must not forget that, or this call would nest; the request becomes pass 3
      // instead.
      EXPECT_FALSE(loop->Continue());
      EXPECT_EQ(loop->passes, 2);
    }
  };
  loop->Run();
  EXPECT_EQ(loop->passes, 3);
}

TEST(TailRecursionController, ServesRequestsAfterAPassHasThrown) {
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [](int pass) {
    if (pass == 1)
      throw std::runtime_error("");
  };
  EXPECT_THROW(loop->Run(), std::runtime_error);
  // The exception must clear the mark that this thread is inside a pass. Otherwise the request
  // would be taken as nested, return false and never be served.
  EXPECT_TRUE(loop->Continue());
  EXPECT_EQ(loop->passes, 2);
}

TEST(TailRecursionController, ForksOnANotificationOnlyWhileAPassIsPending) {
  Testing::ManualService service;
  auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    NotifyThisThread();
    // Nothing is pending at the start of a pass, including pass 2, whose request was taken when it
    // began. Forking here would queue a work with nothing to do.
    EXPECT_EQ(service.CountQueued(), 0u);
    if (pass == 1) {
      loop->Continue();
      NotifyThisThread();
      // The forked work serves the request as pass 2 while pass 1 is still on the stack, so no
      // third pass may follow when pass 1 returns.
      EXPECT_TRUE(service.RunOne());
      EXPECT_EQ(loop->passes, 2);
    }
  };
  loop->Run();
  EXPECT_EQ(loop->passes, 2);
}

TEST(TailRecursionController, MovesEachRequestThatALingeringPassLeavesPendingForAPeriod) {
  enum class Served { ON_ANOTHER_THREAD, BY_THE_METRONOME };
  for (const Served served : {Served::ON_ANOTHER_THREAD, Served::BY_THE_METRONOME}) {
    SCOPED_TRACE(static_cast<int>(served));
    Testing::ManualService service;
    const auto loop = std::make_shared<Trampoline>();
    // The size check also shows that a single period is running, however many requests there were.
    const auto tick = [&] {
      ASSERT_EQ(service.GetPeriods().size(), 1u);
      service.GetPeriods().front()->Complete();
    };
    loop->onPass = [&](int pass) {
      if (pass != 1)
        return;
      loop->Continue();
      // On this route the first request is served while its period keeps running. On the other
      // route the tick uses the period up, so the second request starts a fresh one and needs only
      // one tick.
      if (served == Served::ON_ANOTHER_THREAD) {
        std::thread([&] { loop->Continue(); }).join();
      } else {
        tick();
        EXPECT_TRUE(service.RunOne());
      }
      EXPECT_EQ(loop->passes, 2);

      // The pass lingers with a second request, which must not wait for it either.
      loop->Continue();
      if (served == Served::ON_ANOTHER_THREAD) {
        // That request is younger than the period that was running, so it is given one more.
        tick();
        EXPECT_EQ(service.CountQueued(), 0u);
      }
      tick();
      EXPECT_TRUE(service.RunOne());
      EXPECT_EQ(loop->passes, 3);
    };
    loop->Run();
    EXPECT_EQ(loop->passes, 3);
    EXPECT_THAT(service.GetPeriods(), IsEmpty());
  }
}

TEST(TailRecursionController, StartsAPeriodAtTheNextRequestWhenOneCouldNotBeHad) {
  // Each allocation on the way to a running period.
  for (const int nth : {1, 2, 3}) {
    SCOPED_TRACE(nth);
    Testing::ManualService service;
    const auto loop = std::make_shared<Trampoline>();
    loop->onPass = [&](int pass) {
      if (pass != 1)
        return;
      {
        const Testing::AllocationFault fault(nth);
        // The failure is traced rather than thrown, and the request stays pending. The next
        // Continue merges with it and tries for a period again, so there are two passes in all.
        loop->Continue();
      }
      EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {ERROR_STD_EXCEPTION}}));
      EXPECT_THAT(service.GetPeriods(), IsEmpty());
      loop->Continue();
      EXPECT_EQ(service.GetPeriods().size(), 1u);
    };
    loop->Run();
    EXPECT_EQ(loop->passes, 2);
  }
}

TEST(TailRecursionController, LetsARequestWaitForItsPassWhenTheServiceGivesNoMetronome) {
  for (const auto& [missing, name] : Testing::MISSING_METRONOMES) {
    SCOPED_TRACE(name);
    Testing::ManualService service;
    service.*missing = true;
    const auto loop = std::make_shared<Trampoline>();
    loop->onPass = [&](int pass) {
      if (pass == 3)
        return;
      // No period runs after the first, so the second asks again.
      EXPECT_FALSE(loop->Continue());
      EXPECT_THAT(TakeTracedTexts(), ElementsAre(testing::Pair(4, HasSubstr("no metronome"))));
      EXPECT_EQ(loop->passes, pass);
    };
    // Passes 1 and 2 each leave a request that is served only when they return, giving three
    // passes. Without a period nothing may be queued.
    loop->Run();
    EXPECT_EQ(loop->passes, 3);
    EXPECT_EQ(service.CountQueued(), 0u);
  }
}

TEST(TailRecursionController, StartsAPeriodAtTheNextRequestWhenOneHasEndedWithoutATick) {
  enum class End { FAILS, IS_CANCELLED, THROWS };
  for (const End end : {End::FAILS, End::IS_CANCELLED, End::THROWS}) {
    for (const bool inTheNextPass : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(end) << (inTheNextPass ? " in the next pass" : ""));
      Testing::ManualService service;
      const auto loop = std::make_shared<Trampoline>();
      // Shows that a period works again: the request starts one, its end queues a fork, and
      // running the fork makes the next pass. The expected number is taken first, because RunOne
      // raises the counter.
      const auto moveARequest = [&] {
        const int served = loop->passes + 1;
        loop->Continue();
        ASSERT_EQ(service.GetPeriods().size(), 1u);
        service.GetPeriods().front()->Complete();
        EXPECT_TRUE(service.RunOne());
        EXPECT_EQ(loop->passes, served);
      };
      loop->onPass = [&](int pass) {
        if (pass == 1) {
          if (end == End::THROWS)
            service.metronomesThrow = MakeError(FAILURE);
          loop->Continue();
          // Cleared at once, so that only the first request is denied its period.
          service.metronomesThrow = {};
          if (end == End::FAILS)
            service.GetPeriods().front()->Complete(MakeError(FAILURE));
          if (end == End::IS_CANCELLED)
            service.GetPeriods().front()->Complete(MakeCancelledError({}));
          ASSERT_THAT(service.GetPeriods(), IsEmpty());
        }
        // In the same pass, the new request merges with the pending one and the fork runs pass 2.
        // In the next pass, the first request has already become pass 2 and the fork runs pass 3.
        if (pass == (inTheNextPass ? 2 : 1))
          moveARequest();
      };
      loop->Run();
      EXPECT_EQ(loop->passes, inTheNextPass ? 3 : 2);
    }
  }
}

/// Holds the thread that reaches one moment of a loop's watch there while another thread makes its step, so that the
/// step falls between the locks of the first. A step that the held thread blocks is given a while, and then the held
/// thread goes on, since it may hold what the step waits for.
class Preemption : Common::NonCopyable {
 public:
  explicit Preemption(Detail::WatchMoment moment) : moment_(moment) {
    // The hook captures nothing and finds its object here, so only one Preemption may exist at a
    // time. It is set before the hook and cleared after it, which keeps the hook from meeting a
    // null pointer.
    instance = this;
    Detail::watchSeam = [](Detail::WatchMoment reached) { instance->Reach(reached); };
  }

  ~Preemption() {
    Detail::watchSeam = nullptr;
    instance = nullptr;
  }

  /// Makes the step of the thread to be held; returns whether it reached the moment.
  bool MakeHeldStep(const std::function<void()>& step) {
    step();
    const std::scoped_lock lock(mutex_);
    // Set even if the moment was never reached, since the other thread would otherwise wait
    // forever.
    heldDone_ = true;
    changed_.notify_all();
    return reached_;
  }

  /// Makes the other step once the held thread has reached the moment, or has ended its step without.
  void MakeStepBetween(const std::function<void()>& step) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return reached_ || heldDone_; });
    }
    step();
    const std::scoped_lock lock(mutex_);
    otherDone_ = true;
    changed_.notify_all();
  }

 private:
  /// Ample for a step that nothing blocks, even under a sanitizer.
  static constexpr std::chrono::milliseconds WHILE{300};

  void Reach(Detail::WatchMoment moment) {
    std::unique_lock lock(mutex_);
    // Only the first arrival is held. The other thread may pass the same moment during its own
    // step and must not be stopped there.
    if (moment != moment_ || reached_)
      return;
    reached_ = true;
    changed_.notify_all();
    // Waiting releases the mutex, so the other thread can see reached_ and report its end. The
    // time limit resolves the case where its step needs a lock that this thread holds.
    changed_.wait_for(lock, WHILE, [this] { return otherDone_; });
  }

  static inline Preemption* instance = nullptr;

  const Detail::WatchMoment moment_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false;
  bool heldDone_ = false;
  bool otherDone_ = false;
};

TEST(TailRecursionController, LeavesNoRequestOfALingeringPassWithoutAPeriodWhereverAThreadIsPreempted) {
  using enum Detail::WatchMoment;
  // What became of the request that started the period before the period runs out.
  enum class Earlier { SERVED_ON_ANOTHER_THREAD, SERVED_BY_THE_NEXT_PASS, STILL_PENDING };
  for (const Detail::WatchMoment moment : {REQUEST_MARKED, REQUEST_WATCHED, TICK_READ, TICK_DECIDED}) {
    for (const Earlier earlier :
         {Earlier::SERVED_ON_ANOTHER_THREAD, Earlier::SERVED_BY_THE_NEXT_PASS, Earlier::STILL_PENDING}) {
      SCOPED_TRACE(testing::Message() << "moment " << static_cast<int>(moment) << ", earlier request "
                                      << static_cast<int>(earlier));
      Testing::ManualService service;
      const auto loop = std::make_shared<Trampoline>();
      // If the next pass is to serve the earlier request, pass 1 has to return first, so pass 2
      // lingers instead and inherits the running period.
      const int lingering = earlier == Earlier::SERVED_BY_THE_NEXT_PASS ? 2 : 1;
      loop->onPass = [&](int pass) {
        if (pass == 1)
          loop->Continue();
        if (pass != lingering)
          return;
        if (earlier == Earlier::SERVED_ON_ANOTHER_THREAD)
          std::thread([&] { loop->Continue(); }).join();
        ASSERT_EQ(service.GetPeriods().size(), 1u);
        Testing::ManualAction& period = *service.GetPeriods().front();

        int servedBy = 0;
        const auto request = [&] {
          // With the earlier request served, two passes have begun and this one becomes pass 3. If
          // it is still pending, both merge into pass 2.
          servedBy = loop->passes + 1;
          EXPECT_FALSE(loop->Continue());
        };
        const auto tick = [&] { period.Complete(); };
        const bool tickIsHeld = moment == TICK_READ || moment == TICK_DECIDED;
        {
          Preemption preemption(moment);
          // The request has to come from the thread inside the pass, so the tick gets a thread of
          // its own. The moment decides which of the two is held.
          std::thread ticker([&] {
            if (tickIsHeld)
              EXPECT_TRUE(preemption.MakeHeldStep(tick));
            else
              preemption.MakeStepBetween(tick);
          });
          if (tickIsHeld)
            preemption.MakeStepBetween(request);
          else
            EXPECT_TRUE(preemption.MakeHeldStep(request));
          ticker.join();
        }

        // As the host would while this pass lingers: end each period that runs, and run what it forks. Two periods and
        // a fork are the most that the request may need.
        constexpr int STEPS = 3;
        std::thread([&] {
          // In the longest case the first period is too old for the request and is followed by
          // another, whose end queues the fork that the third step runs. Needing more steps means
          // that the request was left without a period.
          for (int step = 0; step < STEPS && loop->passes < servedBy; ++step) {
            if (!service.RunOne() && !service.GetPeriods().empty())
              service.GetPeriods().front()->Complete();
          }
        }).join();
        // Checked while the pass is still lingering, because its return would serve the request
        // anyway and hide a missing period.
        EXPECT_EQ(loop->passes, servedBy);
        EXPECT_EQ(service.CountQueued(), 0u);
      };
      loop->Run();
    }
  }
}

TEST(TailRecursionController, HasItsMetronomeMoveAPendingPassFromABlockedThreadToTheService) {
  Host::AsyncService service(1);
  RecordingHandler moved;
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&, blocked = std::this_thread::get_id()](int pass) {
    if (pass == 1) {
      loop->Continue();
      // The blocked thread sends no notification and cannot finish until pass 2 has run, so only
      // the end of a period can move the request to the worker. If it did not, the test would hang
      // here.
      static_cast<void>(moved.Wait());
    } else {
      EXPECT_NE(std::this_thread::get_id(), blocked);
      moved.Completed(Common::Success);
    }
  };
  loop->Run();
  // Lets the worker finish with the loop before the count is read and the test's locals go away.
  service.Drain();
  EXPECT_EQ(loop->passes, 2);
}

}  // namespace
}  // namespace Async
