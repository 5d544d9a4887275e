#include "host/file_names.h"

#include <cstdio>

namespace Host {
namespace {

constexpr char16_t STRAY_BYTE_BASE = 0xDC00;
constexpr char16_t FIRST_STRAY_BYTE = 0xDC80;
constexpr char16_t LAST_STRAY_BYTE = 0xDCFF;

constexpr char16_t DELETE_CHARACTER = 0x7F;
constexpr char16_t LAST_CONTROL_CHARACTER = 0x9F;

bool IsSurrogate(char32_t unit) { return Common::IsHighSurrogate(unit) || Common::IsLowSurrogate(unit); }
bool IsStrayByte(char16_t unit) { return unit >= FIRST_STRAY_BYTE && unit <= LAST_STRAY_BYTE; }
bool IsControl(char16_t unit) { return unit < u' ' || (unit >= DELETE_CHARACTER && unit <= LAST_CONTROL_CHARACTER); }

/// One character of a text: a surrogate pair, or any other single unit.
struct Character {
  char16_t firstUnit;
  bool isLoneSurrogate;
  std::string bytes;
};

Character TakeCharacter(Common::StringView& text) {
  const char16_t unit = text.front();
  const bool isPair = Common::IsHighSurrogate(unit) && text.size() > 1 && Common::IsLowSurrogate(text[1]);
  const std::size_t size = isPair ? 2 : 1;

  Character character{unit, IsSurrogate(unit) && !isPair, {}};
  if (Common::IsAscii(unit) || IsStrayByte(unit))
    character.bytes = static_cast<char>(unit);
  else
    Common::Utf16ToUtf8(character.bytes, text.data(), size);
  text.remove_prefix(size);
  return character;
}

}  // namespace

void AppendDecodedName(Common::String& out, std::string_view bytes) {
  while (!bytes.empty()) {
    const Common::Utf8Sequence sequence = Common::DecodeUtf8(bytes);
    if (sequence.wellFormed && !IsSurrogate(sequence.codePoint)) {
      Common::AppendCodePoint(out, sequence.codePoint);
      bytes.remove_prefix(sequence.size);
    } else {
      out.push_back(STRAY_BYTE_BASE | static_cast<unsigned char>(bytes.front()));
      bytes.remove_prefix(1);
    }
  }
}

Common::String DecodeName(std::string_view bytes) {
  Common::String text;
  AppendDecodedName(text, bytes);
  return text;
}

std::optional<std::string> EncodeName(Common::StringView text) {
  std::string bytes;
  while (!text.empty()) {
    const Character character = TakeCharacter(text);
    if (character.firstUnit == 0 || (character.isLoneSurrogate && !IsStrayByte(character.firstUnit)))
      return std::nullopt;
    bytes += character.bytes;
  }
  return bytes;
}

std::string EscapeName(Common::StringView text) {
  std::string escaped;
  while (!text.empty()) {
    const Character character = TakeCharacter(text);
    if (!character.isLoneSurrogate && !IsControl(character.firstUnit) && character.firstUnit != u'\\') {
      escaped += character.bytes;
      continue;
    }
    for (const unsigned char byte : character.bytes) {
      char escape[sizeof "\\xNN"];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      escaped += escape;
    }
  }
  return escaped;
}

}  // namespace Host
