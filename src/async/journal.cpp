/*
 * Runs a sequence of actions and lets others wait for its end. Each kind of wait is a handler made
 * on first request, and `Perform` strings those that exist in front of the caller's handler.
 */
#include "async/journal.h"

#include <utility>

#include "async/life_cycle_completion.h"
#include "async/wait_completion_handler.h"

namespace Async {

std::shared_ptr<Job> Journal::Perform(ActionHandler& handler) {
  ActionHandler* first = &handler;
  // With both waits, the sequence completes the result waiter, whose delegate is the completion
  // waiter, whose delegate is `handler`; with none, `handler` is passed on directly.
  for (WaitCompletionHandler* waiter : {completionWaiter_.get(), resultWaiter_.get()}) {
    if (waiter) {
      waiter->SetDelegate(*first);
      first = waiter;
    }
  }
  // `first` is a bare pointer, so the job's handle holds the waiters too.
  return AttachLifeCycleCompletion(
      [&] { return IsCyclic() ? ActionSequence::StartJob(*sequence_, true, *first) : sequence_->Perform(*first); },
      sequence_, completionWaiter_, resultWaiter_);
}

std::unique_ptr<Action> Journal::WaitCompletion() {
  if (!completionWaiter_)
    completionWaiter_ = std::make_shared<WaitCompletionHandler>();
  return completionWaiter_->MakeCancelDisabledWaitAction();
}

std::unique_ptr<Action> Journal::WaitResult() {
  if (!resultWaiter_) {
    resultWaiter_ = std::make_shared<WaitCompletionHandler>();
    resultWaiter_->SetPropagation(true);
  }
  return resultWaiter_->MakeWaitAction();
}

void Journal::Add(std::shared_ptr<Action> action) { sequence_->Add(std::move(action)); }

}  // namespace Async
