/*
 * Runs an action under a JobControl whose Cancel is never called, because the job that the caller
 * gets has an empty Cancel of its own. The control passes the inner result on to the caller's
 * handler.
 */
#include "async/cancel_disabling_action.h"

#include <utility>

#include "async/base_job.h"
#include "async/job_control.h"

namespace Async {
namespace {

class CancelDisablingJob final : public BaseJob {
 public:
  void Start(Action& action, ActionHandler& handler) { control_.Perform(action, handler, this); }
  void Cancel() override {}

 private:
  JobControl control_;
};

class CancelDisablingAction final : public Action {
 public:
  explicit CancelDisablingAction(std::unique_ptr<Action> action) : action_(std::move(action)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override {
    const auto job = std::make_shared<CancelDisablingJob>();
    // A result that arrives during Start reaches the handler before the caller has the job.
    job->Start(*action_, handler);
    return job;
  }

 private:
  const std::unique_ptr<Action> action_;
};

}  // namespace

std::unique_ptr<Action> MakeCancelDisablingAction(std::unique_ptr<Action> action) {
  return std::make_unique<CancelDisablingAction>(std::move(action));
}

}  // namespace Async
