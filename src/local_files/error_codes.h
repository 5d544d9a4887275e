#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace PvxFileItemProvider {

inline constexpr Common::ErrorCode ERROR_PARENT_TYPE_NOT_SUPPORTED = 0x14B0015;
inline constexpr Common::ErrorCode ERROR_NO_SERVICE = 0x14B0101;
inline constexpr Common::ErrorCode ERROR_NO_LISTING = 0x14B0102;
inline constexpr Common::ErrorCode ERROR_LISTING_INTERRUPTED = 0x14B0103;
inline constexpr Common::ErrorCode ERROR_OPERATION_NOT_SUPPORTED = 0x1C30005;

inline constexpr Common::TextId TEXT_NO_SERVICE{0x700};
inline constexpr Common::TextId TEXT_NO_LISTING{0x704};
inline constexpr Common::TextId TEXT_LISTING_INTERRUPTED{0x708};
inline constexpr Common::TextId TEXT_PARENT_TYPE_NOT_SUPPORTED{0x3E38};
inline constexpr Common::TextId TEXT_OPERATION_NOT_SUPPORTED{0x7268};
inline constexpr Common::TextId TEXT_LOCAL_ROOT_NAME{0x7BB4};

}  // namespace PvxFileItemProvider
