/*
 * Callbacks form a stack for each thread, and a notification travels from the newest to the oldest
 * until one stops it. A level above zero holds notifications back, and one is replayed with a null
 * context once the level has dropped. MetronomeListener turns the end of a period into a tick, and
 * SynchronizationFork builds on both: a notification or a tick makes it create a work for the
 * service. The tests also rely on scopes, since leaving one removes the callback and can itself
 * trigger a replay.
 */
#include <cctype>
#include <stdexcept>
#include <string>
#include <thread>

#include "async/synchronization_fork.h"
#include "tests/async/fakes.h"
#include "tests/support/allocations.h"
#include "tests/support/manual_service.h"

namespace Async {
namespace {

/// Logs its name, in upper case for a null context.
struct LoggingCallback final : ScopedSynchronizationCallback {
  LoggingCallback(std::string& calls, char letter) : log(calls), name(letter) {}

  bool OnSynchronize(void* context) override {
    log += context ? name : static_cast<char>(std::toupper(name));
    return stops;
  }

  std::string& log;
  const char name;
  bool stops = false;
};

TEST(SynchronizationCallbacks, AreNotifiedNewestFirstOnTheirOwnThreadUntilOneStops) {
  std::string log;
  LoggingCallback a(log, 'a');
  LoggingCallback b(log, 'b');
  LoggingCallback c(log, 'c');
  // The callbacks belong to the test's thread, so this notification finds none. The next logs
  // "cba", and the one after b stops logs "cb", which makes "cbacb".
  std::thread([&] { NotifyThisThread(&log); }).join();
  NotifyThisThread(&log);
  b.stops = true;
  NotifyThisThread(&log);
  EXPECT_EQ(log, "cbacb");
  EXPECT_EQ(a.GetNotifications(), 1u);
}

TEST(SynchronizationCallbacks, HoldNotificationsBackAndReplayThemWhenTheLevelDrops) {
  for (const bool notified : {false, true}) {
    std::string log;
    LoggingCallback a(log, 'a');
    LoggingCallback b(log, 'b');
    b.AdjustLevel(3);
    if (notified)
      NotifyThisThread(&log);
    {
      LoggingCallback c(log, 'c');
      // A new callback takes over the level of the one before it, here 3. Lowering it to 0 has no
      // effect on the older ones until c is destroyed.
      EXPECT_EQ(c.GetLevel(), 3);
      c.AdjustLevel(-3);
      EXPECT_EQ(log, "");
    }
    // The replay reaches only b and a, as c is gone by then, and its null context gives upper
    // case.
    EXPECT_EQ(log, notified ? "BA" : "");
  }
}

struct Listener final : MetronomeListener {
  void OnTick() override { onTick(); }

  int ticks = 0;
  std::function<void()> onTick = [this] { ++ticks; };
};

TEST(MetronomeListener, TicksOnceUnlessItIsStoppedFirst) {
  for (const bool periodEnds : {false, true}) {
    ManualAction metronome(ManualAction::OnCancel::COMPLETE);
    Listener listener;
    EXPECT_TRUE(listener.Start(&metronome));
    if (periodEnds)
      metronome.Complete();
    // Stop must manage without allocating, because it has to succeed even when memory is short.
    // The watch is lifted before the expectations, which may allocate themselves.
    const Testing::AllocationFault fault(1);
    listener.Stop();
    const Testing::UnwatchedAllocations unwatched;
    // Stopping first cancels the period, and a cancelled period gives no tick.
    EXPECT_EQ(listener.ticks, periodEnds ? 1 : 0);
    EXPECT_FALSE(metronome.IsRunning());

    EXPECT_FALSE(listener.Start(&metronome));
    EXPECT_THAT(TakeAssertions(), ElementsAre(HasSubstr("metronome, line 91")));
  }
}

TEST(MetronomeListener, StopsOnlyAfterACompletionFromAnotherThread) {
  // Declared first, so that it is joined last, after the listener has been freed. The completing
  // thread must therefore not touch the listener once Stop has returned.
  std::jthread completer;
  CallAction metronome([&](ActionHandler& done) {
    return std::make_shared<Testing::FakeJob>(
        [&] { completer = std::jthread([&] { done.Completed(Common::Success); }); });
  });
  const auto listener = std::make_unique<Listener>();
  listener->Start(&metronome);
  // The cancel only launches the thread that completes the period, so Stop has to wait for that
  // completion. The tick still counts, because the period ends with success.
  listener->Stop();
  EXPECT_EQ(listener->ticks, 1);
}

TEST(MetronomeListener, CanBeStoppedAfterTheTickOrTheMetronomeHasThrown) {
  ManualAction metronome;
  Listener ticking;
  ticking.onTick = [] { throw std::runtime_error(""); };
  ticking.Start(&metronome);
  metronome.Complete();
  ticking.Stop();
  EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {ERROR_STD_EXCEPTION}}));

  CallAction broken(Throwing(std::bad_alloc()));
  Listener starting;
  EXPECT_THROW(starting.Start(&broken), std::bad_alloc);
  // The period never started, so no completion will come and Stop must not wait for one.
  starting.Stop();
}

struct FailingFork final : SynchronizationFork {
  struct FailingWork final : Work {
    Common::Error Execute() override { return MakeError(FAILURE); }
    void Cancel() override {}
  };

  bool ShouldFork() override { return true; }
  std::unique_ptr<Work> CreateForkWork() override { return std::make_unique<FailingWork>(); }
};

TEST(SynchronizationFork, RunsItsWorkOnTheServiceOrElseOnTheSpot) {
  {
    FailingFork fork;
    // With no service, the work runs inside this call and its failure is traced at once.
    NotifyThisThread();
    EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{1, {FAILURE}}));
  }
  Testing::ManualService service;
  {
    // Both forks are destroyed before RunAll, so the queued works must not depend on them.
    FailingFork older;
    FailingFork newer;
    NotifyThisThread();
  }
  EXPECT_THAT(TakeTracedErrors(), IsEmpty());
  service.RunAll();
  EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{1, {FAILURE}}, Traced{1, {FAILURE}}));
}

TEST(SynchronizationFork, TracesAFailureToForkAndLetsTheNotificationGoOn) {
  struct StarvedFork final : SynchronizationFork {
    bool ShouldFork() override { return true; }
    std::unique_ptr<Work> CreateForkWork() override { throw std::bad_alloc(); }
  };

  std::string log;
  LoggingCallback older(log, 'a');
  StarvedFork fork;
  // The level holds the notification back until newer, which inherits it, lowers it and is
  // destroyed. The fork then throws during a destructor, so its error has to be caught and traced,
  // and older must still be reached.
  fork.AdjustLevel(1);
  NotifyThisThread();
  {
    // Its destructor replays the notification.
    LoggingCallback newer(log, 'b');
    newer.AdjustLevel(-1);
  }
  EXPECT_EQ(log, "A");
  EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {ERROR_STD_EXCEPTION}}));
}

TEST(SynchronizationFork, HoldsATickBackLikeANotification) {
  Testing::ManualService service;
  FailingFork fork;
  fork.AdjustLevel(1);
  fork.StartMetronome();
  EXPECT_EQ(service.lastPeriod, 60u);
  service.GetPeriods().front()->Complete();
  // The tick finds the level at 1 and is remembered instead of queuing a work. Dropping the level
  // to 0 then queues it.
  EXPECT_EQ(service.CountQueued(), 0u);
  fork.AdjustLevel(-1);
  EXPECT_TRUE(service.RunOne());
}

TEST(SynchronizationFork, TracesAServiceThatGivesNoMetronomeAndStopsAtOnce) {
  for (const auto& [missing, name] : Testing::MISSING_METRONOMES) {
    SCOPED_TRACE(name);
    Testing::ManualService service;
    service.*missing = true;
    FailingFork fork;
    fork.StartMetronome();
    EXPECT_THAT(TakeTracedTexts(), ElementsAre(testing::Pair(4, HasSubstr("no metronome"))));
    // No period was started, so this must return without waiting for one to end.
    fork.StopMetronome();
    EXPECT_EQ(service.CountQueued(), 0u);
  }
}

}  // namespace
}  // namespace Async
