#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

/// Presents a call that takes a handler and returns a job as an action. The call is not owned.
template <typename Call>
class ActionRefAdaptor final : public Action {
 public:
  explicit ActionRefAdaptor(Call& call) : call_(call) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return call_(handler); }

 private:
  Call& call_;
};

}  // namespace Async
