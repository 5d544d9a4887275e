/*
 * Makes a job that stores the handler and gives it ERROR_CANCELLED on the first Cancel.
 */
#include "async/idle_action.h"

#include <atomic>

#include "async/base_job.h"
#include "async/error.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/idle_action", 0x105ca0822a51ea53};

class IdleActionJob final : public BaseJob {
 public:
  explicit IdleActionJob(ActionHandler& handler) : handler_(&handler) {}

  EntityDescription Describe() const override {
    return MakeEntityDescription(SOURCE.At("Describe", 33), TEXT_IDLE_JOB);
  }

  void Cancel() override {
    // The exchange leaves null behind, so of repeated or simultaneous cancels one alone completes
    // the handler. No member is used after that call, in which the job may be dropped.
    if (ActionHandler* handler = handler_.exchange(nullptr))
      handler->Completed(MakeCancelledError(SOURCE.At("Cancel", 28)));
  }

 private:
  std::atomic<ActionHandler*> handler_;
};

}  // namespace

std::shared_ptr<Job> IdleAction::Perform(ActionHandler& handler) { return std::make_shared<IdleActionJob>(handler); }

}  // namespace Async
