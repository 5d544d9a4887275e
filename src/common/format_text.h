#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/string.h"

namespace Common {

/// Replaces each "{N}" by argument N. A placeholder without an argument ends the work and stays, with all after it;
/// placeholders inside an argument are not expanded.
String FormatText(const String& format, const std::vector<String>& arguments);

namespace Detail {

inline String ToFormatArgument(const String& text) { return text; }
inline String ToFormatArgument(const char* utf8) { return MakeUtf16String(utf8); }
inline String ToFormatArgument(const std::string& utf8) { return MakeUtf16String(utf8.c_str()); }
inline String ToFormatArgument(std::uint32_t number) { return NumberToString(number); }

template <typename T>
concept FormatArgument = requires(const T& value) {
  ToFormatArgument(value);
};

}  // namespace Detail

/// The same for what `GetText` answered, with UTF-16 texts, UTF-8 texts and numbers. Null gives the empty text.
template <Detail::FormatArgument... Arguments>
String FormatText(const char16_t* format, const Arguments&... arguments) {
  // Not a conditional expression: inside one, g++ 12 unwinds a braced list after its storage has ended.
  if (!format)
    return {};
  return FormatText(String(format), std::vector<String>{Detail::ToFormatArgument(arguments)...});
}

}  // namespace Common
