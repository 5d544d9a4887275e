#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace FileManagement::Addon {

inline constexpr Common::ErrorCode ERROR_MEDIUM_NOT_READY = 0x4000B;  ///< Raised by the host.
inline constexpr Common::ErrorCode ERROR_NO_VFS_FOR_PATH = 0x92001E;

inline constexpr Common::TextId TEXT_NO_VFS_FOR_PATH{0x6FE0};  ///< {0}: the path.

}  // namespace FileManagement::Addon
