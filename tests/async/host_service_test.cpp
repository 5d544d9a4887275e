/*
 * Real worker threads run these tests, so a rule that is broken may show as a hang as well as a
 * failed expectation. The service under test makes itself the process-wide instance for as long as
 * it lives. Works go in through Execute or ExecuteShared and periods through its metronome source,
 * and each answers to a RecordingHandler. Since the handlers and works are held by reference, they
 * are declared before the service and outlive it.
 */
#include <cstdint>
#include <stdexcept>
#include <thread>

#include "async/host_imports.h"
#include "async/silent_work_adaptor.h"
#include "common/event.h"
#include "host/async_service.h"
#include "tests/async/fakes.h"

namespace Async {
namespace {

constexpr std::uint32_t AN_HOUR = 3'600'000;

class WorkUntilCancelled final : public Work {
 public:
  Common::Error Execute() override {
    cancelled_.WaitForever();
    return MakeCancelledError({});
  }

  void Cancel() override { cancelled_.Set(); }

 private:
  Common::Event cancelled_{true, false};
};

TEST(HostService, CompletesAWorkOnItsOwnThreadWhateverIsThrownAndReleasesItFirst) {
  Host::AsyncService service(2);
  EXPECT_EQ(GetAsyncServiceInstance(), &service);
  const std::pair<std::function<void()>, Common::ErrorCode> cases[] = {
      {[] {}, 0},
      {[] { throw MakeError(FAILURE); }, FAILURE},
      {[] { throw Common::Success; }, ERROR_EXCEPTION},
      {[] { throw std::bad_alloc(); }, 0xFFF2},
      {[] { throw std::runtime_error(""); }, ERROR_STD_EXCEPTION},
      {[] { throw 1; }, ERROR_UNKNOWN_EXCEPTION}};
  for (const auto& [body, code] : cases) {
    // The work shares this pointer, so a count of 1 inside the handler shows that the work was
    // released before the completion was delivered.
    const auto data = std::make_shared<int>();
    RecordingHandler handler([&, caller = std::this_thread::get_id()] {
      EXPECT_NE(std::this_thread::get_id(), caller);
      EXPECT_EQ(data.use_count(), 1);
      // An error thrown by a handler must not end the worker thread. It is traced at level 4 and
      // leaves the recorded result as it was.
      throw MakeError(1);
    });
    const auto job = service.ExecuteShared(MakeSilentWork(body, data), handler);
    service.Drain();
    EXPECT_EQ(handler.GetResult().GetCode(), code);
    EXPECT_THAT(TakeTracedErrors(), ElementsAre(Traced{4, {1}}));
  }
}

TEST(HostService, EndsAndCancelsPeriodsWhileItsOnlyWorkerIsBusy) {
  Host::AsyncService service(1);
  WorkUntilCancelled work;
  RecordingHandler worked, ended, cancelled;
  const auto workJob = service.Execute(work, worked);

  MetronomeSource& metronomes = *service.GetMetronomeSource();
  metronomes.GetMetronome(AN_HOUR)->Perform(cancelled)->Cancel();
  EXPECT_EQ(cancelled.GetResult().GetCode(), ERROR_CANCELLED);
  const auto period = metronomes.GetMetronome(1)->Perform(ended);
  // The only worker is still blocked in the work, so this wait returns only if periods end on some
  // other thread.
  EXPECT_FALSE(ended.Wait().Failed());
  period->Cancel();

  workJob->Cancel();
  EXPECT_EQ(worked.Wait().GetCode(), ERROR_CANCELLED);
}

TEST(HostService, CompletesEverythingAtShutdownAndLeavesHarmlessJobs) {
  WorkUntilCancelled running, queued, startedByHandler;
  RecordingHandler ofQueued, ofStarted, ofPeriod;
  // The handler runs while the service is shutting down and starts one more work. The instance
  // must still be reachable then, and the late work must be completed as cancelled too.
  RecordingHandler ofRunning([&] { GetAsyncServiceInstance()->Execute(startedByHandler, ofStarted); });
  std::vector<std::shared_ptr<Job>> jobs;
  {
    Host::AsyncService service(1);
    jobs = {service.Execute(running, ofRunning), service.Execute(queued, ofQueued),
            service.GetMetronomeSource()->GetMetronome(AN_HOUR)->Perform(ofPeriod)};
  }
  EXPECT_EQ(GetAsyncServiceInstance(), nullptr);
  // The jobs outlive their service here, so Cancel must not reach back into it.
  for (const auto& job : jobs)
    job->Cancel();
  for (const RecordingHandler* handler : {&ofRunning, &ofQueued, &ofStarted, &ofPeriod})
    EXPECT_EQ(handler->GetResult().GetCode(), ERROR_CANCELLED);
}

}  // namespace
}  // namespace Async
