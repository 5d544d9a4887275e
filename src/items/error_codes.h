#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace Vosk {

inline constexpr Common::ErrorCode ERROR_NO_MEMORY_FOR_PROVIDER = 0x40006;
inline constexpr Common::ErrorCode ERROR_STANDARD_EXCEPTION = 0x14B0001;
inline constexpr Common::ErrorCode ERROR_NO_ITEM_SOURCE = 0x1C30006;  ///< An iterator or a content is missing.

inline constexpr Common::TextId TEXT_NO_CONTENT{0x600};
inline constexpr Common::TextId TEXT_ERROR_ITEM_NAME{0x1890};
inline constexpr Common::TextId TEXT_NO_MEMORY_FOR_PROVIDER{0x6e7c};

}  // namespace Vosk
