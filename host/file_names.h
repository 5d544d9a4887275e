#pragma once

/// File names are bytes, and the library's paths are UTF-16. Here each byte that is no part of valid UTF-8 travels as
/// the lone surrogate U+DC00 plus its value, so that every name comes back as it was.

#include <optional>
#include <string>
#include <string_view>

#include "common/string.h"

namespace Host {

void AppendDecodedName(Common::String& out, std::string_view bytes);
Common::String DecodeName(std::string_view bytes);

/// Nothing for a text that no name decodes to: one with a NUL or with any other lone surrogate.
std::optional<std::string> EncodeName(Common::StringView text);

/// UTF-8 that is safe on one line of a terminal: a backslash, a control character and a stray byte become "\xNN".
std::string EscapeName(Common::StringView text);

}  // namespace Host
