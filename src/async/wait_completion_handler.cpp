#include "async/wait_completion_handler.h"

#include <atomic>
#include <utility>

#include "async/action_with_data.h"
#include "async/cancel_disabling_action.h"
#include "async/gateway.h"
#include "async/immediate_result.h"
#include "async/life_cycle_completion.h"
#include "common/scope_exit.h"
#include "common/scoped_lock.h"

namespace Async {

/// What the waits share: a gateway that stays closed until the completion, and the result.
class WaitCompletionHandler::Logic final : public ActionHandler {
 public:
  explicit Logic(bool propagate) : propagate_(propagate) {}

  void Completed(const Common::Error& result) override {
    result_ = result;
    initialFlag_.reset();
  }

  void SetPropagation(bool propagate) { propagate_ = propagate; }

  /// The caller keeps this alive for as long as the job.
  std::shared_ptr<Job> Wait(ActionHandler& handler) {
    const auto holder = std::make_shared<std::unique_ptr<Gateway::Flag>>();
    const auto propagator = propagate_ ? std::make_shared<ResultPropagator>(handler, *this) : nullptr;
    ActionHandler& granted = propagator ? *propagator : handler;
    return AttachLifeCycleCompletion([&] { return Detail::GatewayLogic::Capture(gateway_, *holder, granted); }, holder,
                                     propagator);
  }

 private:
  class ResultPropagator final : public ActionHandler {
   public:
    ResultPropagator(ActionHandler& handler, const Logic& logic) : handler_(handler), logic_(logic) {}

    void Completed(const Common::Error& capture) override {
      // Only a grant says that the result is there.
      CompleteImmediately(capture.Failed() ? capture : logic_.result_, handler_);
    }

   private:
    ActionHandler& handler_;
    const Logic& logic_;
  };

  std::unique_ptr<Gateway::Flag> initialFlag_;
  Gateway gateway_{initialFlag_};
  std::atomic<bool> propagate_;
  Common::Error result_;
};

WaitCompletionHandler::WaitCompletionHandler() : DelegatingActionHandler(nullptr) { ResetLogic(); }

void WaitCompletionHandler::Completed(const Common::Error& result) {
  const Common::ScopeExit releaseWaits([logic = TakeLogic(result), result] {
    if (logic)
      logic->Completed(result);
  });
  CompleteDelegate(SafeProcessResult(result));
}

void WaitCompletionHandler::SetPropagation(bool propagate) {
  const std::shared_ptr<Logic> logic = LockLogic();
  if (logic)
    logic->SetPropagation(propagate);
  const Common::ScopedLock lock(mutex_);
  propagate_ = propagate;
}

std::unique_ptr<Action> WaitCompletionHandler::MakeWaitAction() {
  if (const std::shared_ptr<Logic> logic = LockLogic())
    return MakeActionWithData([logic](ActionHandler& handler) { return logic->Wait(handler); }, logic);

  const Common::ScopedLock lock(mutex_);
  return propagate_ ? MakeImmediateResultAction(result_) : MakeSuccessAction();
}

std::unique_ptr<Action> WaitCompletionHandler::MakeCancelDisabledWaitAction() {
  return MakeCancelDisablingAction(MakeWaitAction());
}

void WaitCompletionHandler::ResetLogic() {
  logic_ = std::make_shared<Logic>(propagate_);
  weakLogic_ = logic_;
}

std::shared_ptr<WaitCompletionHandler::Logic> WaitCompletionHandler::LockLogic() {
  const Common::ScopedLock lock(mutex_);
  return weakLogic_.lock();
}

std::shared_ptr<WaitCompletionHandler::Logic> WaitCompletionHandler::TakeLogic(const Common::Error& result) {
  const Common::ScopedLock lock(mutex_);
  if (logic_)
    result_ = result;
  return std::move(logic_);
}

}  // namespace Async
