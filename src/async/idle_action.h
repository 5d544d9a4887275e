#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

/// Never ends by itself: only cancelling its job completes the handler. Destroying the job does not.
class IdleAction final : public Action {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override;
};

}  // namespace Async
