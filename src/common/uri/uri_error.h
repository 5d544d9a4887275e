#pragma once

#include <cstdint>

#include "common/error.h"

namespace Common {

/// Errors that carry their details as named arguments; the message may be null.

/// With "string".
Error MakeUriError(ErrorCode code, const char16_t* message, const String& text, ErrorLocation location) noexcept;

/// With "string" and "pos".
Error MakeUriError(ErrorCode code, const char16_t* message, const String& text, std::uint64_t position,
                   ErrorLocation location) noexcept;

/// With "symbol".
Error MakeUriSymbolError(ErrorCode code, const char16_t* message, char16_t symbol, ErrorLocation location) noexcept;

}  // namespace Common
