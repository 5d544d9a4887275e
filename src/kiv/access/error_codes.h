#pragma once

#include "common/text_bundle.h"
#include "kiv/error_codes.h"

namespace Kiv {

inline constexpr Common::TextId TEXT_PATH_WITHOUT_DOT{0x300};  ///< {0}: the path.
inline constexpr Common::TextId TEXT_PATH_TOO_SHORT{0x304};    ///< {0}: the path.
inline constexpr Common::TextId TEXT_PATH_ENDS_IN_DOT{0x308};  ///< {0}: the path.
inline constexpr Common::TextId TEXT_CANNOT_PUT_UNIT{0x30c};   ///< {0}: the reason.
inline constexpr Common::TextId TEXT_INVALID_BRANCH{0x310};    ///< {0}: the path.
inline constexpr Common::TextId TEXT_NO_UNIT_AT_PATH{0x314};   ///< {0}: the path.
inline constexpr Common::TextId TEXT_INVALID_UNIT{0x318};      ///< {0}: the key, {1}: the printed tree, if known.
inline constexpr Common::TextId TEXT_NO_PARENT_UNIT{0x31c};    ///< {0}: the property or trait.
inline constexpr Common::TextId TEXT_UNKNOWN_PATTERN{0x320};   ///< {0}: the trait.
inline constexpr Common::TextId TEXT_BOUNDS_DIFFER_IN_KIND{0x324};
inline constexpr Common::TextId TEXT_WRONG_KIND_FOR_PATTERN{0x328};
inline constexpr Common::TextId TEXT_OBJECT_NOT_BOUND{0x32c};
inline constexpr Common::TextId TEXT_OBJECT_PROPERTY_NOT_FOUND{0x330};  ///< {0}: the property.
inline constexpr Common::TextId TEXT_OBJECT_PROPERTY_FAILED{0x334};     ///< {0}: the property.
inline constexpr Common::TextId TEXT_NO_DEFAULT_VALUE{0x479c};

}  // namespace Kiv
