#pragma once

#include "common/text_bundle.h"

/// The texts of `Kiv::ErrorCode::UnexpectedNode`, the one code that this layer raises.
namespace Serialization {

inline constexpr Common::TextId TEXT_NO_OPEN_OBJECT{0x500};
inline constexpr Common::TextId TEXT_TREE_ABANDONED{0x504};
inline constexpr Common::TextId TEXT_UNEXPECTED_OPTIONAL_CHILD{0x47d0};  ///< {0}: the optional, {1}: the child.
inline constexpr Common::TextId TEXT_UNEXPECTED_POINTER_CHILD{0x47d4};   ///< {0}: the pointer, {1}: the child.
inline constexpr Common::TextId TEXT_OBJECT_WITHOUT_UNIT{0x47d8};        ///< {0}: the object.

}  // namespace Serialization
