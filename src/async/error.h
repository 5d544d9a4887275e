#pragma once

#include "async/error_codes.h"
#include "common/error.h"
#include "common/text_bundle.h"

namespace Async {

/// Two markers: "no result yet", and a step's way to end its job with success. Each is made on first use and kept until
/// unload; as long as there is no memory for that, the answer is the out-of-memory error.
const Common::Error& GetPendingResultError() noexcept;
const Common::Error& GetStepMarkerError() noexcept;

inline Common::Error MakeCancelledError(Common::ErrorLocation location) {
  return {ERROR_CANCELLED, Common::GetText(TEXT_CANCELLED), location};
}

}  // namespace Async
