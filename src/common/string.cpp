#include "common/string.h"

#include <algorithm>
#include <cstring>

namespace Common {
namespace {

constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t HIGH_SURROGATE_BASE = 0xD800;
constexpr char32_t LOW_SURROGATE_BASE = 0xDC00;
constexpr unsigned SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_PAYLOAD = (1U << SURROGATE_BITS) - 1;

constexpr unsigned CONTINUATION_MARK = 0x80;
constexpr unsigned CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_PAYLOAD = (1U << CONTINUATION_BITS) - 1;

/// The forms of more than one byte, longest first.
struct Utf8Form {
  std::size_t size;
  unsigned leadMark;
  unsigned leadPayload;
  char32_t smallestValue;
};
constexpr Utf8Form UTF8_FORMS[] = {{4, 0xF0, 0x07, 0x10000}, {3, 0xE0, 0x0F, 0x800}, {2, 0xC0, 0x1F, 0x80}};

constexpr Utf8Sequence BAD_BYTE{REPLACEMENT_CHARACTER, 1, false};

char16_t Widen(char byte) { return static_cast<unsigned char>(byte); }

void AppendMultiByte(std::string& out, char32_t codePoint) {
  const Utf8Form* form = UTF8_FORMS;
  while (codePoint < form->smallestValue)
    ++form;

  std::size_t shift = (form->size - 1) * CONTINUATION_BITS;
  out.push_back(static_cast<char>(form->leadMark | codePoint >> shift));
  while (shift != 0) {
    shift -= CONTINUATION_BITS;
    out.push_back(static_cast<char>(CONTINUATION_MARK | (codePoint >> shift & CONTINUATION_PAYLOAD)));
  }
}

Utf8Sequence DecodeForm(const Utf8Form& form, std::string_view bytes) {
  if (bytes.size() < form.size)
    return BAD_BYTE;

  char32_t value = Widen(bytes.front()) & form.leadPayload;
  for (const char byte : bytes.substr(1, form.size - 1)) {
    if ((Widen(byte) & ~CONTINUATION_PAYLOAD) != CONTINUATION_MARK)
      return BAD_BYTE;
    value = value << CONTINUATION_BITS | (Widen(byte) & CONTINUATION_PAYLOAD);
  }
  if (value > LAST_CODE_POINT)
    return {REPLACEMENT_CHARACTER, form.size, false};
  return {value, form.size, value >= form.smallestValue};
}

template <typename To, typename From, typename Convert>
std::unique_ptr<To[]> ConvertEach(const From* text, Convert convert) {
  if (!text)
    return nullptr;
  const std::size_t size = std::char_traits<From>::length(text) + 1;
  auto result = std::make_unique<To[]>(size);
  std::transform(text, text + size, result.get(), convert);
  return result;
}

}  // namespace

bool Utf16ToUtf8(std::string& out, const char16_t* text, std::uint64_t length) {
  out.clear();
  for (std::uint64_t i = 0; i < length && text[i] != 0; ++i) {
    const char32_t unit = text[i];
    if (IsAscii(unit)) {
      out.push_back(static_cast<char>(unit));
    } else if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(text[i + 1])) {
      const char32_t offset = (unit & SURROGATE_PAYLOAD) << SURROGATE_BITS | (text[++i] & SURROGATE_PAYLOAD);
      AppendMultiByte(out, FIRST_SUPPLEMENTARY + offset);
    } else {
      AppendMultiByte(out, unit);
    }
  }
  return true;
}

bool Utf8ToUtf16(String& out, const char* text, std::uint64_t length) {
  out.clear();
  if (length == 0)
    return true;

  std::string_view bytes(text, length == UP_TO_NUL ? std::strlen(text) : ::strnlen(text, length));
  out.reserve(bytes.size());
  bool wellFormed = true;
  while (!bytes.empty()) {
    const Utf8Sequence sequence = DecodeUtf8(bytes);
    AppendCodePoint(out, sequence.codePoint);
    wellFormed = wellFormed && sequence.wellFormed;
    bytes.remove_prefix(sequence.size);
  }
  return wellFormed;
}

std::string MakeUtf8String(const char16_t* text) {
  std::string result;
  if (text)
    Utf16ToUtf8(result, text, UP_TO_NUL);
  return result;
}

String MakeUtf16String(const char* text) {
  String result;
  if (text)
    Utf8ToUtf16(result, text, UP_TO_NUL);
  return result;
}

Utf8Sequence DecodeUtf8(std::string_view bytes) {
  const char32_t lead = Widen(bytes.front());
  if (IsAscii(lead))
    return {lead, 1, true};
  for (const Utf8Form& form : UTF8_FORMS) {
    if ((lead & ~form.leadPayload) == form.leadMark)
      return DecodeForm(form, bytes);
  }
  return BAD_BYTE;
}

void AppendCodePoint(String& out, char32_t codePoint) {
  if (codePoint < FIRST_SUPPLEMENTARY) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  const char32_t offset = codePoint - FIRST_SUPPLEMENTARY;
  out.push_back(static_cast<char16_t>(HIGH_SURROGATE_BASE | offset >> SURROGATE_BITS));
  out.push_back(static_cast<char16_t>(LOW_SURROGATE_BASE | (offset & SURROGATE_PAYLOAD)));
}

String WidenBytes(std::string_view bytes) {
  const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
  return String(first, first + bytes.size());
}

std::unique_ptr<char16_t[]> WidenAscii(const char* text) { return ConvertEach<char16_t>(text, Widen); }

std::unique_ptr<char[]> NarrowAscii(const char16_t* text) {
  return ConvertEach<char>(text, [](char16_t unit) { return static_cast<char>(unit); });
}

}  // namespace Common
