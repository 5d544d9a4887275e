#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "async/action.h"
#include "async/job_control.h"
#include "async/tail_recursion_controller.h"
#include "common/error.h"
#include "common/non_copyable.h"
#include "common/thread_id.h"

namespace Async {

class StepHandler : Common::NonCopyable {
 public:
  virtual ~StepHandler() = default;

  /// Looks at the result of the last action, and does one of two things:
  /// - Ends the job with its answer; `GetStepMarkerError` counts as success.
  /// - Starts the next action with `StepControl::Perform` and answers success. From then on the job may end and be
  ///   destroyed on another thread, so it touches nothing more and throws nothing.
  virtual Common::Error Step(const Common::Error& previous) = 0;

  /// Whether `Step` is also to see failures.
  virtual bool AcceptsErrors() const = 0;
};

/// Drives a job that is a chain of actions with steps between them. It must be owned by a shared pointer, which the
/// user keeps until the final handler has been completed. It owns nothing that it is given.
///
/// The stack does not grow from step to step, except through the error handler, which is called directly: one that
/// retries an action which fails inline recurses with each try, and so must limit its tries.
///
/// A `Common::Error` thrown by a step ends the job with `ERROR_EXCEPTION`. Any other exception passes to the caller of
/// the first `Perform` while that is still on the stack; later it becomes the result too.
class StepControl final : public ActionHandler,
                          public std::enable_shared_from_this<StepControl>,
                          public TailRecursionController {
 public:
  /// Once, before the first `Perform`. The error handler, if any, takes the failures that no other step accepts.
  void Setup(ActionHandler& finalHandler, StepHandler* errorHandler, const DescriptiveEntity* entity);

  /// Starts the action, whose result goes to `next`. Without one, its success ends the job.
  void Perform(Action& action, StepHandler* next);

  /// Cancels the running action, or else the next one. Any thread may call.
  void Cancel() { control_.Cancel(); }

 private:
  class SafeStepCompletionDetails;

  /// What is still looked at after a call that may have destroyed the step control.
  struct Progress {
    std::atomic<std::int64_t> counter{0};                   ///< Moves with each start, step and failure.
    std::atomic<std::uint64_t> starter{Common::NO_THREAD};  ///< The thread that is inside the first `Perform`.
  };

  void Completed(const Common::Error& result) override;
  std::shared_ptr<void> GetSelf() override { return shared_from_this(); }
  void Process() override { ProcessStep(); }

  void HandleFailure(const Common::Error& result);
  void ProcessStep();

  JobControl control_;
  ActionHandler* finalHandler_ = nullptr;
  StepHandler* errorHandler_ = nullptr;
  Common::Error result_;
  const std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
  StepHandler* next_ = nullptr;
  const DescriptiveEntity* entity_ = nullptr;
};

}  // namespace Async
