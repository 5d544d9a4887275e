#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

/// The same action, but cancelling its job does nothing.
std::unique_ptr<Action> MakeCancelDisablingAction(std::unique_ptr<Action> action);

}  // namespace Async
