#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace Vosk::Pvx {

inline constexpr Common::ErrorCode ERROR_PROTECTOR_UNAVAILABLE = 0x133003C;
inline constexpr Common::ErrorCode ERROR_ITEM_NOT_INCLUDED = 0x133003D;  ///< Traced, never returned.

inline constexpr Common::TextId TEXT_PROTECTOR_UNAVAILABLE{0x4968};  ///< {0}: the add-on's name.
inline constexpr Common::TextId TEXT_ITEM_NOT_INCLUDED{0x49e4};      ///< {0}: the item's local id.

}  // namespace Vosk::Pvx
