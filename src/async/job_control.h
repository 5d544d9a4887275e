#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "async/action.h"
#include "common/error.h"
#include "common/non_copyable.h"

namespace Async {

/// Makes an action safe to cancel at any moment: `Cancel` may come on several threads while the action is still
/// starting or already completing, and nobody takes a lock. Runs must not overlap, but the next may start as soon as
/// the handler is being called; the handler may also destroy the control. It must not be destroyed during a run.
class JobControl final : ActionHandler, Common::NonCopyable {
 public:
  JobControl();
  ~JobControl() override;

  /// Performs the action and completes the handler exactly once, never from inside the action's `Perform`.
  ///
  /// A `Common::Error` thrown by the action becomes the cause of the result, `ERROR_EXCEPTION`; one thrown by the
  /// handler is traced. Other exceptions pass; after one from the action the run is over and the handler is not called.
  ///
  /// With an entity, a failure that meets the action's `Perform` or a cancel request is delivered as the cause of
  /// `ERROR_JOB_FAILED`, which carries the entity's description.
  void Perform(Action& action, ActionHandler& handler, const DescriptiveEntity* entity);

  /// Cancels the running action, from any thread; the handler may be completed inside this call. A request that comes
  /// between runs, or that its run does not answer with `ERROR_CANCELLED`, cancels the next run before it starts.
  void Cancel();

  std::uint64_t GetId() const { return id_; }

  enum State : std::uint64_t {
    STATE_BEGIN,                         ///< Idle, or inside the action's `Perform`.
    STATE_RUNNING,                       ///< Waiting for the completion.
    STATE_COMPLETED_IN_PERFORM,          ///< `Perform` will finish the run.
    STATE_CANCEL_SCHEDULED_WAIT_ALL,     ///< As `STATE_BEGIN`, with a request that has not been passed on.
    STATE_CANCEL_WAIT_COMPLETION,        ///< As `STATE_RUNNING`, with a request that has been passed on.
    STATE_COMPLETED_CANCEL_SCHEDULED,    ///< `Perform` will finish the run, and the request is left over.
    STATE_PERFORM_CANCELLING,            ///< `Perform` is passing a request on.
    STATE_PERFORM_CANCELLING_COMPLETED,  ///< The same, and it will finish the run.
    STATE_CANCELLING,                    ///< One call of `Cancel` is passing its request on.
    STATE_CANCELLING_COMPLETED,          ///< The same, and that call will finish the run.
    STATE_FINISHING,                     ///< Brief: the result is being taken out.
  };

 private:
  class PerformExceptionDescription;
  class FinishExceptionDescription;

  void Completed(const Common::Error& result) override;

  State GetState() const { return state_.load(std::memory_order_acquire); }
  bool Change(State from, State to);
  void MustChange(State from, State to, int line);

  bool PreventiveCancel();
  void AfterPerform();
  void AfterFailedPerform();
  void AbandonRun() noexcept;
  void CancelInnerJob() noexcept;
  void PassCancelOn();

  Common::Error DescribeResult(const Common::Error& result) const;

  /// Where a run that a cancel request has reached goes: the request stays unless the result has answered it.
  State GetStateAfterCancel() const;

  void SafeFinishRun(Common::Error result);

  // Everything but the state belongs to whoever the state says holds the run.
  std::atomic<State> state_{STATE_BEGIN};
  const std::uint64_t id_;
  ActionHandler* handler_ = nullptr;
  const DescriptiveEntity* entity_ = nullptr;
  Common::Error result_;
  std::shared_ptr<Job> innerJob_;
};

}  // namespace Async
