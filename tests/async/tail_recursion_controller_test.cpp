#include "async/tail_recursion_controller.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "host/async_service.h"
#include "tests/async/fakes.h"
#include "tests/support/allocations.h"
#include "tests/support/manual_service.h"

namespace Async {
namespace {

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
  EXPECT_EQ(service.periodsStarted, 1);
  EXPECT_THAT(service.GetPeriods(), IsEmpty());
}

TEST(TailRecursionController, ServesAnotherThreadAtOnceOnThatThread) {
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    if (pass == 1) {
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
  EXPECT_TRUE(loop->Continue());
  EXPECT_EQ(loop->passes, 2);
}

TEST(TailRecursionController, ForksOnANotificationOnlyWhileAPassIsPending) {
  Testing::ManualService service;
  auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&](int pass) {
    NotifyThisThread();
    EXPECT_EQ(service.CountQueued(), 0u);
    if (pass == 1) {
      loop->Continue();
      NotifyThisThread();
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
    const auto tick = [&] {
      ASSERT_EQ(service.GetPeriods().size(), 1u);
      service.GetPeriods().front()->Complete();
    };
    loop->onPass = [&](int pass) {
      if (pass != 1)
        return;
      loop->Continue();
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

TEST(TailRecursionController, HasItsMetronomeMoveAPendingPassFromABlockedThreadToTheService) {
  Host::AsyncService service(1);
  RecordingHandler moved;
  const auto loop = std::make_shared<Trampoline>();
  loop->onPass = [&, blocked = std::this_thread::get_id()](int pass) {
    if (pass == 1) {
      loop->Continue();
      static_cast<void>(moved.Wait());
    } else {
      EXPECT_NE(std::this_thread::get_id(), blocked);
      moved.Completed(Common::Success);
    }
  };
  loop->Run();
  service.Drain();
  EXPECT_EQ(loop->passes, 2);
}

}  // namespace
}  // namespace Async
