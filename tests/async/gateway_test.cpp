/*
 * Tests a gate that hands out shared and exclusive flags in the order of the requests. Each test
 * starts with the creator's flag held, queues requesters behind it and releases it, which runs the
 * waiting handlers. The first tests use a service that runs work when told to, so each step is
 * predictable. The last two use a real service thread, which takes over the granting while a
 * handler blocks.
 */
#include "async/gateway.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "async/thread_environment.h"
#include "host/async_service.h"
#include "tests/async/fakes.h"
#include "tests/support/allocations.h"
#include "tests/support/manual_service.h"

namespace Async {
namespace {

using Kind = Detail::GatewayLogic::Kind;

// The order of the members matters: the flag and the handler must exist before `Capture` gets
// references to them, and if the gate is open the handler may run within this constructor. An
// object must not move afterwards, hence the deques and unique pointers below.
struct Requester {
  explicit Requester(Gateway& gateway, std::function<void()> then = {}, Kind kind = Kind::SHARED)
      : handler(std::move(then)), job(Detail::GatewayLogic::Capture(gateway, flag, handler, kind)) {}

  std::unique_ptr<Gateway::Flag> flag;
  RecordingHandler handler;
  std::shared_ptr<Job> job;
};

class GatewayTest : public testing::Test {
 protected:
  Testing::ManualService service;
  std::unique_ptr<Gateway::Flag> creator;
  Gateway gateway{creator};
};

TEST_F(GatewayTest, GrantsInOrderAndKeepsSharedAndExclusiveFlagsApart) {
  std::string order;
  Requester a(gateway, [&] { order += 'a'; });
  Requester b(gateway, [&] { order += 'b'; });
  EXPECT_EQ(order, "");
  {
    // Letting the waiting requests in must work even if the next allocation fails.
    const Testing::AllocationFault fault(1);
    creator->Release();
  }
  // A second release of the same flag must not grant anything again; `a` and `b` appear once in
  // the order.
  creator->Release();
  Requester c(gateway, [&] { order += 'c'; });
  // Waits for the shared flags of `a`, `b` and `c`.
  Requester x(
      gateway, [&] { order += 'x'; }, Kind::EXCLUSIVE);
  // Shared flags alone are out at this point, yet `d` has to queue behind `x`. Otherwise a stream
  // of shared requests could keep an exclusive one waiting forever.
  Requester d(gateway, [&] { order += 'd'; });
  a.flag.reset();
  b.flag.reset();
  EXPECT_EQ(order, "abc");
  c.flag.reset();
  EXPECT_EQ(order, "abcx");
  x.flag.reset();
  EXPECT_EQ(order, "abcxd");
}

TEST_F(GatewayTest, GrantsInTheEnvironmentOfTheRequester) {
  ThreadEnvironmentProvider* provider = service.GetThreadEnvironmentProvider();
  const auto requesters = Host::ThreadEnvironments::MakeEnvironment();
  std::shared_ptr<ThreadEnvironment> seen;
  std::unique_ptr<Requester> requester;
  {
    // The environment is in force just while the request is made. The grant comes later, from a
    // release outside this scope.
    const ThreadEnvironmentScope scope(provider, requesters);
    requester = std::make_unique<Requester>(gateway, [&] { seen = provider->CaptureEnvironment(); });
  }
  creator.reset();
  EXPECT_EQ(seen, requesters);
}

TEST_F(GatewayTest, HoldsNothingForACancelledRequest) {
  Requester cancelled(gateway);
  Requester exclusive(gateway, {}, Kind::EXCLUSIVE);
  cancelled.job->Cancel();
  EXPECT_EQ(cancelled.handler.GetResult().GetLocation().LineTag, 0x38af9bcf89587029u + 160);
  cancelled.job.reset();

  creator.reset();
  // The request has been granted already, so this cancel comes too late and must neither take the
  // flag back nor change the result.
  exclusive.job->Cancel();
  EXPECT_EQ(cancelled.flag, nullptr);
  EXPECT_NE(exclusive.flag, nullptr);
  EXPECT_FALSE(exclusive.handler.GetResult().Failed());
}

TEST_F(GatewayTest, GoesOnAfterAHandlerThatThrowsOrDestroysItsJobAndTheFlags) {
  Requester throwing(gateway, [] { throw std::runtime_error(""); });
  // Destroys what the running grant may still be using: its own job and flag, and the creator's
  // flag whose `Release` is on the stack below. The gate must not touch them after the handler
  // returns.
  Requester destroying(gateway, [&] {
    throwing.flag.reset();
    destroying.flag.reset();
    destroying.job.reset();
    creator.reset();
  });
  Requester last(gateway, {}, Kind::EXCLUSIVE);
  creator->Release();
  EXPECT_NE(last.flag, nullptr);
  // The exception from the first handler ends in the trace and does not reach the caller of
  // `Release`.
  EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {ERROR_STD_EXCEPTION}}));
}

TEST_F(GatewayTest, LetsTheServiceGrantTheNextRequestWhileAHandlerBlocks) {
  std::unique_ptr<Requester> next;
  Requester blocking(gateway, [&] {
    // From here on the service may grant in place of this thread. The manual service does so in
    // `RunAll`, so `next` completes while this handler is still running.
    NotifyThisThread();
    EXPECT_FALSE(next->handler.IsCompleted());
    service.RunAll();
    EXPECT_TRUE(next->handler.IsCompleted());
  });
  next = std::make_unique<Requester>(gateway);
  creator.reset();
  EXPECT_TRUE(blocking.handler.IsCompleted());
}

TEST_F(GatewayTest, ReportsAFullHolderAndARequestThatIsDroppedUnanswered) {
  Requester requester(gateway);
  requester.job.reset();
  creator.reset();
  RecordingHandler handler;
  Detail::GatewayLogic::Capture(gateway, requester.flag, handler);
  // Neither dropping the job early nor asking with the same holder again may throw; each run ends
  // with these two assertions.
  EXPECT_THAT(TakeAssertions(), ElementsAre(HasSubstr("line 165"), HasSubstr("line 149")));
}

TEST(ForkedGateway, GrantsWhatAHandlerLetsThroughWhileItWaitsForThat) {
  Host::AsyncService service(1);
  std::unique_ptr<Gateway::Flag> creator;
  Gateway gateway(creator);
  const auto waitUntil = [](const RecordingHandler& handler) {
    // The deadline turns a grant that never comes into a failed expectation instead of a hanging
    // test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!handler.IsCompleted() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    return handler.IsCompleted();
  };

  // Growing a deque at its end leaves references to its elements valid, which `first` and the
  // references held by the gate rely on.
  std::deque<Requester> requesters;
  Requester& first = requesters.emplace_back(gateway);
  // Each release below lets the next exclusive request through, but only the service can grant it now.
  requesters.emplace_back(gateway, [&] {
    requesters[1].flag.reset();
    first.flag.reset();
    EXPECT_TRUE(waitUntil(requesters[2].handler));
    requesters[2].flag.reset();
    EXPECT_TRUE(waitUntil(requesters[3].handler));
  });
  requesters.emplace_back(
      gateway, [] {}, Kind::EXCLUSIVE);
  requesters.emplace_back(
      gateway, [] {}, Kind::EXCLUSIVE);
  creator.reset();
  service.Drain();
  EXPECT_NE(requesters[3].flag, nullptr);
}

TEST(ForkedGateway, GrantsInOrderOnTwoThreadsWithoutGrowingTheirStacks) {
  constexpr std::size_t WAITERS = 1000;
  constexpr std::size_t THREADS = 2;
  // Releasing another's flag asks for a pass from inside the handler, and not only after it.
  for (const bool releasesEarlierFlag : {false, true}) {
    Host::AsyncService service(1);
    std::unique_ptr<Gateway::Flag> creator;
    Gateway gateway(creator);
    std::deque<Requester> waiters;
    // Sized in advance, so that handlers on both threads write to separate elements without moving
    // the others.
    std::vector<const void*> frames(WAITERS);
    std::atomic<std::size_t> granted = 0;

    for (std::size_t i = 0; i < WAITERS; ++i) {
      waiters.emplace_back(gateway, [&, i] {
        frames[i] = __builtin_frame_address(0);
        EXPECT_EQ(granted++, i);
        // One notification, from the first handler, is enough to bring in the service thread as
        // the second one.
        if (i == 0)
          NotifyThisThread();
        // Each handler lasts until the next has begun, so the threads take turns.
        while (granted == i + 1 && granted < WAITERS)
          std::this_thread::yield();
        if (releasesEarlierFlag && i >= THREADS)
          waiters[i - THREADS].flag.reset();
      });
    }
    creator.reset();
    service.Drain();

    EXPECT_EQ(granted, WAITERS);
    // The threads alternate, so waiters whose numbers differ by the even 500 ran on the same
    // thread, such as 998 and 498. Equal frame addresses show that the stack has not grown in the
    // 500 grants between them.
    for (std::size_t i = WAITERS - THREADS; i < WAITERS; ++i)
      EXPECT_EQ(frames[i], frames[i - WAITERS / 2]) << releasesEarlierFlag;
  }
}

}  // namespace
}  // namespace Async
