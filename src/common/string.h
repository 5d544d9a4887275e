#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/standard_library_abi.h"

namespace Common {

/// UTF-16, not necessarily well-formed: a lone surrogate passes through everything here. `std::string` holds UTF-8.
using String = std::u16string;
using StringView = std::u16string_view;

/// As a length: the text runs up to its NUL.
inline constexpr std::uint64_t UP_TO_NUL = ~std::uint64_t{0};

inline constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;

constexpr bool IsAscii(char32_t unit) { return unit <= 0x7F; }
constexpr bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
constexpr char16_t ToLowerAscii(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}
constexpr bool IsLetter(char16_t unit) { return ToLowerAscii(unit) >= u'a' && ToLowerAscii(unit) <= u'z'; }
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Replaces `out` by the text up to `length` units or a NUL, whichever comes first. A lone surrogate becomes three
/// bytes that convert back to it, so this never fails and always returns true.
bool Utf16ToUtf8(std::string& out, const char16_t* text, std::uint64_t length);

/// Replaces `out` by the text up to `length` bytes or a NUL, whichever comes first. Returns false, with `out` still
/// complete, when a sequence was not well-formed: an overlong one gives its value, any other U+FFFD.
bool Utf8ToUtf16(String& out, const char* text, std::uint64_t length);

/// Convert up to the NUL; null gives the empty text.
std::string MakeUtf8String(const char16_t* text);
String MakeUtf16String(const char* text);

/// One step of decoding UTF-8, for callers that have their own answer to bad input.
struct Utf8Sequence {
  char32_t codePoint;  ///< The value also of an overlong form or a surrogate; U+FFFD when there is none.
  std::size_t size;    ///< Bytes consumed, at least one.
  bool wellFormed;     ///< Complete, in range and in its shortest form.
};

/// Decodes the sequence that starts `bytes`, which must not be empty.
Utf8Sequence DecodeUtf8(std::string_view bytes);

/// Appends one unit, or a surrogate pair.
void AppendCodePoint(String& out, char32_t codePoint);

/// Turns each byte into the unit of the same value, without decoding.
String WidenBytes(std::string_view bytes);

/// The same for a NUL-terminated text; null gives null.
std::unique_ptr<char16_t[]> WidenAscii(const char* text);

/// Keeps the low byte of each unit of a NUL-terminated text; null gives null.
std::unique_ptr<char[]> NarrowAscii(const char16_t* text);

}  // namespace Common
