/*
 * Tests the small parts from which actions and handlers are built: shared errors, the idle action,
 * handlers that forward to another, descriptions of exceptions, and jobs that keep objects alive.
 * Most tests let something throw, fail or be destroyed at an awkward moment and then check what
 * reaches the recording handler or the caller. Error chains are compared as lists of codes with
 * the outermost first, so `{1, FAILURE}` is error 1 caused by `FAILURE`.
 */
#include <cstdint>
#include <stdexcept>
#include <string>

#include "async/action_with_data.h"
#include "async/delegating_action_handler.h"
#include "async/error.h"
#include "async/future.h"
#include "async/idle_action.h"
#include "async/life_cycle_completion.h"
#include "async/operation_description.h"
#include "async/synchronous_action.h"
#include "async/thread_environment.h"
#include "tests/async/fakes.h"
#include "tests/support/allocations.h"
#include "tests/support/manual_service.h"

namespace Async {
namespace {

TEST(StaticErrors, AreMadeOnceAndNeverKeepAShortageOfMemory) {
  {
    // The second allocation fails while the error is asked for. The call must return all the same,
    // since an exception would fail the test, and later calls must give the proper error.
    const Testing::AllocationFault fault(2);
    static_cast<void>(GetStepMarkerError());
  }
  EXPECT_EQ(GetStepMarkerError().GetCode(), 0xF90003u);
  EXPECT_EQ(GetPendingResultError().GetCode(), 0xF90001u);
  EXPECT_EQ(GetPendingResultError().GetInfo(), GetPendingResultError().GetInfo());
  EXPECT_EQ(GetPendingResultError().GetMessage(), u"The operation has not finished yet.");
  EXPECT_EQ(GetPendingResultError().GetLocation().LineTag, 0x67df8f2f6f6163e6u + 41);
}

TEST(IdleAction, IsCompletedByTheFirstCancelOnly) {
  RecordingHandler handler;
  // The first job is dropped at the end of this statement without a cancel. That uses up an
  // identifier but must not complete the handler, as the check before the cancels shows.
  const std::uint64_t droppedId = IdleAction().Perform(handler)->GetId();
  const auto job = IdleAction().Perform(handler);
  EXPECT_EQ(job->GetId(), droppedId + 1);
  EXPECT_EQ(job->Describe().site.line, 33u);
  EXPECT_FALSE(handler.IsCompleted());

  job->Cancel();
  job->Cancel();
  EXPECT_EQ(handler.GetResult().GetCode(), 0xF90002u);
  EXPECT_EQ(handler.GetResult().GetLocation().LineTag, 0x105ca0822a51ea53u + 28);
}

TEST(DelegatingActionHandler, ForwardsWhatItsProcessingThrowsWithTheResultAsCause) {
  struct Thrower : DelegatingActionHandler {
    using DelegatingActionHandler::DelegatingActionHandler;
    Common::Error ProcessResult(const Common::Error&) override { throw thrown; }
    Common::Error thrown;
  };
  // The result takes the place of any cause that the thrown error already has: 1 caused by 2,
  // thrown while handling `FAILURE`, arrives as `{1, FAILURE}`. A thrown success must not hide the
  // failure, so there the result arrives alone.
  const std::pair<Common::Error, Codes> cases[] = {{Common::WithCause(MakeError(1), MakeError(2)), {1, FAILURE}},
                                                   {Common::Success, {FAILURE}}};
  for (const auto& [thrown, codes] : cases) {
    RecordingHandler delegate;
    Thrower handler(&delegate);
    handler.thrown = thrown;
    handler.Completed(MakeError(FAILURE));
    EXPECT_EQ(CodesOf(delegate.GetResult()), codes);
  }
}

TEST(SynchronousAction, AppliesItsContextToReturnedFailuresAndDescribesThrownOnes) {
  struct Body : SynchronousAction {
    Common::Error PerformSynchronously() override { return call(); }
    // The 1 marks results that went through here. It is absent for a success, and for a thrown
    // error, which gets 0xF9000B as its outer code instead.
    Common::Error ApplyContext(const Common::Error& failure) override { return WithCause(MakeError(1), failure); }
    std::function<Common::Error()> call;
  };
  const std::pair<std::function<Common::Error()>, Codes> cases[] = {
      {[] { return Common::Success; }, {}},
      {[] { return MakeError(FAILURE); }, {1, FAILURE}},
      {[]() -> Common::Error { throw MakeError(FAILURE); }, {0xF9000B, FAILURE}}};
  for (const auto& [call, codes] : cases) {
    Body action;
    action.call = call;
    RecordingHandler handler;
    EXPECT_EQ(action.Perform(handler), nullptr);
    EXPECT_EQ(CodesOf(handler.GetResult()), codes);
  }

  RecordingHandler handler;
  // An exception that is not a `Common::Error` passes through `Perform` to the caller. The handler
  // must then stay untouched, or the failure would be reported twice.
  EXPECT_THROW(MakeSynchronousAction([]() -> Common::Error { throw std::runtime_error(""); })->Perform(handler),
               std::runtime_error);
  EXPECT_FALSE(handler.IsCompleted());
}

TEST(OperationDescription, FormatsTheExceptionAndSurvivesADescriptionThatThrows) {
  const TextDescription text(1, nullptr, u"<{0}>", u"other", {});
  EXPECT_EQ(text.DescribeStdException(std::runtime_error("abc")).GetMessage(), u"<abc>");
  EXPECT_EQ(text.DescribeUnknownException().GetMessage(), u"other");

  // A description that fails itself must not replace the error it was to describe. `SafeCall`
  // therefore returns the original failure, while for standard and unknown exceptions, which carry
  // no error code, the wrapper falls back to 0xFFF2.
  const struct : OperationDescription {
    Common::Error DescribeException(const Common::Error&) const override { throw MakeError(1); }
    Common::Error DescribeStdException(const std::exception&) const override { throw MakeError(1); }
    Common::Error DescribeUnknownException() const override { throw MakeError(1); }
  } broken;
  EXPECT_EQ(CodesOf(SafeCall([]() -> Common::Error { throw MakeError(FAILURE); }, broken)), Codes{FAILURE});
  EXPECT_EQ(SafeOperationDescription(broken).DescribeStdException(std::exception()).GetCode(), 0xFFF2u);
  EXPECT_EQ(SafeOperationDescription(broken).DescribeUnknownException().GetCode(), 0xFFF2u);
}

TEST(LifeCycleCompletion, AllocatesBeforeTheStartAndReleasesTheJobBeforeTheObjects) {
  std::string released;
  // The pointers own nothing, as the objects live on the stack; their deleters just note the order
  // of release.
  const auto track = [&](auto* object, char name) {
    return std::shared_ptr<std::remove_pointer_t<decltype(object)>>(object, [&, name](auto*) { released += name; });
  };
  Testing::FakeJob inner;
  int object = 0;
  std::shared_ptr<Job> started = track(&inner, 'j');
  std::unique_ptr<Testing::AllocationCounter> afterStart;

  auto job = AttachLifeCycleCompletion(
      [&] {
        // The counter is created as the last allocation of the start, so it sees what follows. A
        // count of zero means that no allocation can fail once the job runs, which would lose a
        // started job.
        afterStart = std::make_unique<Testing::AllocationCounter>();
        // Moved, so that the test keeps no reference of its own that would delay the `j`.
        return std::move(started);
      },
      track(&object, 'a'), track(&object, 'b'));
  EXPECT_EQ(afterStart->GetCount(), 0);
  EXPECT_EQ(job.get(), &inner);
  EXPECT_EQ(released, "");
  job.reset();
  EXPECT_EQ(released, "jab");

  // Without a job there is nothing to wait for, so the object is released at once.
  EXPECT_EQ(AttachLifeCycleCompletion([] { return nullptr; }, track(&object, 'c')), nullptr);
  EXPECT_EQ(released, "jabc");
}

TEST(ActionWithData, LetsItsJobKeepTheSlotOfAFuture) {
  std::shared_ptr<Job> job;
  std::weak_ptr<void> slot;
  RecordingHandler handler;
  {
    const Future<std::shared_ptr<int>> future;
    // A weak pointer observes the slot without keeping it alive. At the end of the block the
    // future, its copy in `fill` and the temporary action are gone, which leaves the job as the
    // owner.
    slot = future.GetSlot();
    const auto fill = [future](ActionHandler& done) {
      *future.GetSlot() = std::make_shared<int>(5);
      return IdleAction().Perform(done);
    };
    job = MakeActionWithData(fill, future.GetSlot())->Perform(handler);
    EXPECT_EQ(static_cast<const int&>(future), 5);
  }
  EXPECT_FALSE(slot.expired());
  job.reset();
  EXPECT_TRUE(slot.expired());
}

TEST(EnvironmentPreservingHandler, CompletesInTheEnvironmentOfItsMakerAndRestoresTheOther) {
  Testing::ManualService service;
  ThreadEnvironmentProvider* provider = service.GetThreadEnvironmentProvider();
  const auto makers = Host::ThreadEnvironments::MakeEnvironment();
  const auto completers = Host::ThreadEnvironments::MakeEnvironment();

  std::unique_ptr<EnvironmentPreservingHandler> handler;
  RecordingHandler delegate([&] {
    EXPECT_EQ(provider->CaptureEnvironment(), makers);
    // The handler is destroyed inside its own `Completed`, and then an exception leaves the call.
    // Restoring the environment must therefore neither use the handler's members nor rely on a
    // normal return.
    handler.reset();
    throw std::runtime_error("");
  });
  {
    const ThreadEnvironmentScope scope(provider, makers);
    handler = std::make_unique<EnvironmentPreservingHandler>(delegate);
  }
  // Stands for the thread that completes the operation: it has an environment of its own, which
  // must be back in place after the call.
  const ThreadEnvironmentScope scope(provider, completers);
  EXPECT_THROW(handler->Completed(Common::Success), std::runtime_error);
  EXPECT_EQ(provider->CaptureEnvironment(), completers);
}

TEST(EnvironmentPreservingHandler, CompletesDirectlyWithoutAService) {
  RecordingHandler delegate;
  EnvironmentPreservingHandler(delegate).Completed(MakeError(FAILURE));
  EXPECT_EQ(delegate.GetResult().GetCode(), FAILURE);
}

}  // namespace
}  // namespace Async
