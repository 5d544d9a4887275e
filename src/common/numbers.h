#pragma once

#include <cstdint>

#include "common/string.h"

namespace Common {

inline constexpr std::uint32_t DECIMAL = 10;
inline constexpr std::uint32_t HEXADECIMAL = 16;

/// What `DigitValue` answers for a unit that is a digit in no radix.
inline constexpr std::uint32_t NOT_A_DIGIT = ~std::uint32_t{0};

/// 0 to 9 for the digits, 10 to 35 for the ASCII letters of either case.
constexpr std::uint32_t DigitValue(char16_t unit) {
  if (IsDigit(unit))
    return unit - u'0';
  return IsLetter(unit) ? ToLowerAscii(unit) - u'a' + DECIMAL : NOT_A_DIGIT;
}

constexpr bool IsHexDigit(char16_t unit) { return DigitValue(unit) < HEXADECIMAL; }

/// The decimal text of the value.
String NumberToString(std::uint32_t value);

/// Reads like `strtoull` and refuses no text: "12x" is 12, "x" is 0, and a number that does not fit is the largest that
/// does. It copies the text first, so it can throw `std::bad_alloc`.
void ParseUInt64(const String& text, std::uint64_t& out);

/// The low 32 bits of the same.
void ParseUInt64(const String& text, std::uint32_t& out);

/// The strict reading: the whole text, apart from blanks around it, must be one unsigned number that fits. With radix
/// 10, "0x1F" and "1Fh" are hexadecimal. The radix is taken modulo 256. `out` is meaningful only on true.
bool ParseNumber(std::uint64_t& out, const char16_t* text, std::uint32_t radix);

}  // namespace Common
