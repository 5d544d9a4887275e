#pragma once

/// Operations that are over as soon as they start.

#include <memory>
#include <utility>

#include "async/action.h"
#include "common/error.h"

namespace Async {

/// Completes the handler and returns the empty job. What the handler throws passes on.
inline std::shared_ptr<Job> CompleteImmediately(const Common::Error& result, ActionHandler& handler) {
  // A copy, since the handler may destroy the owner of the original.
  handler.Completed(Common::Error(result));
  return nullptr;
}

inline std::shared_ptr<Job> CompleteWithSuccess(ActionHandler& handler) {
  return CompleteImmediately(Common::Success, handler);
}

class ImmediateResultAction final : public Action {
 public:
  explicit ImmediateResultAction(Common::Error result) : result_(std::move(result)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return CompleteImmediately(result_, handler); }

 private:
  const Common::Error result_;
};

inline std::unique_ptr<Action> MakeImmediateResultAction(const Common::Error& result) {
  return std::make_unique<ImmediateResultAction>(result);
}

inline std::unique_ptr<Action> MakeSuccessAction() { return MakeImmediateResultAction(Common::Success); }

}  // namespace Async
