#include "common/numbers.h"

#include <cstdlib>
#include <string>

namespace Common {
namespace {

StringView TrimBlanks(StringView text) {
  const std::size_t first = text.find_first_not_of(u' ');
  return first == StringView::npos ? StringView() : text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

/// Removes the suffix "h", or else a prefix of zeros and "x". Returns whether there was one.
bool RemoveHexadecimalMark(StringView& digits) {
  if (!digits.empty() && ToLowerAscii(digits.back()) == u'h') {
    digits.remove_suffix(1);
    return true;
  }
  const std::size_t zeros = digits.find_first_not_of(u'0');
  if (zeros == 0 || zeros == StringView::npos || ToLowerAscii(digits[zeros]) != u'x')
    return false;
  digits.remove_prefix(zeros + 1);
  return true;
}

}  // namespace

String NumberToString(std::uint32_t value) { return WidenBytes(std::to_string(value)); }

void ParseUInt64(const String& text, std::uint64_t& out) {
  out = std::strtoull(NarrowAscii(text.c_str()).get(), nullptr, DECIMAL);
}

void ParseUInt64(const String& text, std::uint32_t& out) {
  std::uint64_t wide = 0;
  ParseUInt64(text, wide);
  out = static_cast<std::uint32_t>(wide);
}

bool ParseNumber(std::uint64_t& out, const char16_t* text, std::uint32_t radix) {
  radix = static_cast<std::uint8_t>(radix);
  StringView digits = TrimBlanks(text);
  if (radix == DECIMAL && RemoveHexadecimalMark(digits))
    radix = HEXADECIMAL;

  out = 0;
  for (const char16_t unit : digits) {
    const std::uint32_t digit = DigitValue(unit);
    if (digit >= radix || __builtin_mul_overflow(out, radix, &out) || __builtin_add_overflow(out, digit, &out))
      return false;
  }
  return !digits.empty();
}

}  // namespace Common
