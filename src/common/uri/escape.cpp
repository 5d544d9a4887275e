#include <string_view>
#include <utility>

#include "common/error_codes.h"
#include "common/numbers.h"
#include "common/uri/uri.h"
#include "common/uri/uri_error.h"

namespace {

using Common::String;
using Common::StringView;

constexpr Common::SourceFile SOURCE{"core/common/uri/escape", 0x92c6f3581d0e7a44};

/// Besides letters and digits. Whatever is neither here nor in the next table is always escaped.
constexpr StringView NEVER_ESCAPED = u"!$'()*,-.;_|~";

constexpr std::pair<char16_t, std::uint32_t> KEPT_BY_MASK[] = {
    {u'/', Uri::KEEP_SLASHES}, {u'\\', Uri::KEEP_SLASHES},  {u'?', Uri::KEEP_QUESTION_MARK},
    {u':', Uri::KEEP_COLON},   {u'&', Uri::KEEP_AMPERSAND}, {u'=', Uri::KEEP_EQUALS},
    {u'+', Uri::KEEP_PLUS},    {u'@', Uri::KEEP_AT},        {u'%', Uri::KEEP_PERCENT}};

std::uint32_t CharToHexDigit(char16_t unit) {
  if (!Common::IsHexDigit(unit)) {
    throw Common::MakeUriSymbolError(Common::ERROR_NOT_HEX_DIGIT, Common::GetText(Common::TEXT_NOT_HEX_DIGIT), unit,
                                     SOURCE.At("CharToHexDigit", __LINE__));
  }
  return Common::DigitValue(unit);
}

}  // namespace

bool Uri::IsSafeChar(char16_t unit, std::uint32_t mask) {
  if (Common::IsLetter(unit) || Common::IsDigit(unit))
    return true;
  for (const auto& [character, bit] : KEPT_BY_MASK) {
    if (unit == character)
      return (mask & bit) != 0;
  }
  return NEVER_ESCAPED.find(unit) != StringView::npos;
}

String Uri::Escape(const String& text, std::uint32_t mask) {
  String result;
  result.reserve(text.size());
  // Units beyond ASCII are converted a run at a time, which keeps surrogate pairs together.
  std::size_t pending = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!Common::IsAscii(text[i])) {
      ++pending;
      continue;
    }
    FlushNonAscii(result, text, i, pending);
    if (IsSafeChar(text[i], mask))
      result.push_back(text[i]);
    else
      AppendEscapedByte(result, static_cast<std::uint8_t>(text[i]));
  }
  FlushNonAscii(result, text, text.size(), pending);
  return result;
}

String Uri::Unescape(const char16_t* text, std::uint64_t length) {
  String result;
  result.reserve(length);
  std::string pending;
  for (std::uint64_t i = 0; i < length; ++i) {
    if (text[i] == u'%' && i + 2 < length) {
      const std::uint32_t high = CharToHexDigit(text[++i]);
      const std::uint32_t low = CharToHexDigit(text[++i]);
      pending.push_back(static_cast<char>(high * Common::HEXADECIMAL + low));
    } else {
      AppendUtf8(result, pending);
      result.push_back(text[i]);
    }
  }
  AppendUtf8(result, pending);
  return result;
}

void Uri::AppendEscapedByte(String& out, std::uint8_t byte) {
  constexpr StringView DIGITS = u"0123456789abcdef";
  out.append({u'%', DIGITS[byte / DIGITS.size()], DIGITS[byte % DIGITS.size()]});
}

void Uri::FlushNonAscii(String& out, const String& text, std::size_t end, std::size_t& pending) {
  if (pending == 0)
    return;
  std::string bytes;
  Common::Utf16ToUtf8(bytes, &text[end - pending], pending);
  for (const char byte : bytes)
    AppendEscapedByte(out, byte);
  pending = 0;
}

void Uri::AppendUtf8(String& out, std::string& pending) {
  // Unlike Utf8ToUtf16, this gives no value to an overlong form: "%c0%af" must not become a slash.
  for (std::string_view bytes = pending; !bytes.empty();) {
    const Common::Utf8Sequence sequence = Common::DecodeUtf8(bytes);
    Common::AppendCodePoint(out, sequence.wellFormed ? sequence.codePoint : Common::REPLACEMENT_CHARACTER);
    bytes.remove_prefix(sequence.size);
  }
  pending.clear();
}
