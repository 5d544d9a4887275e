#pragma once

#include <memory>
#include <utility>

#include "async/action.h"
#include "async/life_cycle_completion.h"

namespace Async {

/// Marks a functor that takes a handler and returns a job.
struct ActionFunctorTag {};

namespace Detail {

template <typename Functor, typename Data, typename Tag>
class ActionWithData;

/// Performs the functor. The action and each of its jobs keep the data, a shared pointer, alive.
template <typename Functor, typename Data>
class ActionWithData<Functor, Data, ActionFunctorTag> final : public Action {
 public:
  ActionWithData(Functor functor, Data data) : functor_(std::move(functor)), data_(std::move(data)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override {
    return AttachLifeCycleCompletion([&] { return functor_(handler); }, data_);
  }

 private:
  Functor functor_;
  const Data data_;
};

}  // namespace Detail

template <typename Functor, typename Object>
std::unique_ptr<Action> MakeActionWithData(Functor functor, std::shared_ptr<Object> data) {
  using Made = Detail::ActionWithData<Functor, std::shared_ptr<Object>, ActionFunctorTag>;
  return std::make_unique<Made>(std::move(functor), std::move(data));
}

}  // namespace Async
