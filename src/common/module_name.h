#pragma once

namespace Common {

/// The base name, platform and build number of the binary that holds this copy of the runtime.
extern const char MODULE_NAME[];

}  // namespace Common
