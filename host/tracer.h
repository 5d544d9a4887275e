#pragma once

#include "common/host_imports.h"

namespace Host {

/// Sends the trace of every module to `tracer`, which is not owned; null, as at first, drops it.
void SetTracer(Logging::Tracer* tracer);

}  // namespace Host
