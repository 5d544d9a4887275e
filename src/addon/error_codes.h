/*
 * Defines the codes and text ids by which component lookup and module loading report their
 * failures.
 */
#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace Core {

inline constexpr Common::ErrorCode ERROR_COMPONENT_NOT_FOUND = 0xAC0002;
// Has no text id, as its message is a literal.
inline constexpr Common::ErrorCode ERROR_NULL_ADDON_LOADER = 0xC10001;
inline constexpr Common::ErrorCode ERROR_COMPONENT_BAD_CAST = 0x17E0019;

inline constexpr Common::TextId TEXT_COMPONENT_NOT_FOUND{0x31ec};  ///< {0}: the component.
inline constexpr Common::TextId TEXT_COMPONENT_BAD_CAST{0x4d2c};   ///< {0}: the component, {1}: the interface.

}  // namespace Core
