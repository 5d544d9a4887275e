#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace Common {

inline constexpr ErrorCode ERROR_OUT_OF_MEMORY = 0xFFF2;
inline constexpr ErrorCode ERROR_EMPTY_LOCATION = 0x260001;
inline constexpr ErrorCode ERROR_MALFORMED_URI = 0x260002;
inline constexpr ErrorCode ERROR_NOT_HEX_DIGIT = 0x260005;

inline constexpr TextId TEXT_EMPTY_LOCATION{0x100};
inline constexpr TextId TEXT_BAD_URI_SCHEME{0x104};
inline constexpr TextId TEXT_BAD_URI_HOST{0x108};
inline constexpr TextId TEXT_BAD_URI_PORT{0x10c};
inline constexpr TextId TEXT_BAD_URI_CHARACTER{0x110};
inline constexpr TextId TEXT_NOT_HEX_DIGIT{0x114};

}  // namespace Common
