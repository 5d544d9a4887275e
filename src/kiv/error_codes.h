#pragma once

#include <utility>

#include "common/error.h"
#include "common/text_bundle.h"

namespace Kiv {
namespace ErrorCode {

inline constexpr Common::ErrorCode General = 0xFA0001;
inline constexpr Common::ErrorCode TypeMismatch = 0xFA000A;
inline constexpr Common::ErrorCode NullArgument = 0xFA000B;
inline constexpr Common::ErrorCode PropertyNotFound = 0xFA000D;
inline constexpr Common::ErrorCode InvalidPattern = 0xFA000E;
inline constexpr Common::ErrorCode IndexOutOfRange = 0xFA000F;
inline constexpr Common::ErrorCode AssignPropertyMissing = 0xFA0010;
inline constexpr Common::ErrorCode AssignKindMismatch = 0xFA0011;
inline constexpr Common::ErrorCode AssignTraitMismatch = 0xFA0012;
inline constexpr Common::ErrorCode FailedToConvert = 0xFA0018;
inline constexpr Common::ErrorCode UnexpectedNode = 0xFA0019;
inline constexpr Common::ErrorCode InvalidBranch = 0xFA001B;
inline constexpr Common::ErrorCode TraitNotUnique = 0xFA001C;
inline constexpr Common::ErrorCode TraitNotFound = 0xFA001D;
inline constexpr Common::ErrorCode InvalidUnit = 0xFA0020;

}  // namespace ErrorCode

inline constexpr Common::TextId TEXT_TYPE_MISMATCH{0x200};           ///< {0}: the expected kind, {1}: the actual one.
inline constexpr Common::TextId TEXT_PROPERTY_TYPE_MISMATCH{0x204};  ///< {0}: the property, {1} and {2}: the kinds.
inline constexpr Common::TextId TEXT_NULL_ARGUMENT{0x208};
inline constexpr Common::TextId TEXT_INDEX_OUT_OF_RANGE{0x20c};
inline constexpr Common::TextId TEXT_PROPERTY_NOT_FOUND{0x210};  ///< {0}: the property.
inline constexpr Common::TextId TEXT_TRAIT_NOT_FOUND{0x214};     ///< {0}: the trait.
inline constexpr Common::TextId TEXT_TRAIT_NOT_UNIQUE{0x218};    ///< {0}: the trait.
inline constexpr Common::TextId TEXT_ASSIGN_PROPERTY_MISSING{0x340};
inline constexpr Common::TextId TEXT_ASSIGN_KIND_MISMATCH{0x344};
inline constexpr Common::TextId TEXT_ASSIGN_TRAIT_MISMATCH{0x348};

/// What most operations on units throw. Some throw a plain `Common::Error`, so that is what callers catch.
class ModuleError : public Common::Error {
 public:
  explicit ModuleError(Common::Error error) noexcept : Common::Error(std::move(error)) {}

  /// These make a trace-level record.
  ModuleError(Common::ErrorCode code, const Common::String& text, Common::ErrorLocation location) noexcept
      : ModuleError(Common::MakeTraceLevelError(code, text, location)) {}
  ModuleError(Common::ErrorCode code, Common::TextId text, Common::ErrorLocation location)
      : ModuleError(Common::MakeTraceLevelError(code, Common::GetText(text), location)) {}
};

[[noreturn]] inline void ThrowNullArgument(Common::ErrorLocation location) {
  throw ModuleError(ErrorCode::NullArgument, TEXT_NULL_ARGUMENT, location);
}

[[noreturn]] inline void ThrowIndexOutOfRange(Common::ErrorLocation location) {
  throw ModuleError(ErrorCode::IndexOutOfRange, TEXT_INDEX_OUT_OF_RANGE, location);
}

}  // namespace Kiv
