#include "serialization/base64.h"

#include <climits>

namespace Serialization {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view BLANKS = " \t\n\r";
constexpr char PADDING = '=';

constexpr int DIGIT_BITS = 6;
constexpr std::size_t GROUP_SIZE = 4;
constexpr std::size_t MAX_PADDING = 2;

constexpr std::size_t PaddingAfter(std::size_t digits) { return (GROUP_SIZE - digits % GROUP_SIZE) % GROUP_SIZE; }

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int unwritten = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << CHAR_BIT | byte;
    unwritten += CHAR_BIT;
    while (unwritten >= DIGIT_BITS) {
      unwritten -= DIGIT_BITS;
      text += ALPHABET[(bits >> unwritten) % ALPHABET.size()];
    }
  }
  if (unwritten > 0)
    text += ALPHABET[(bits << (DIGIT_BITS - unwritten)) % ALPHABET.size()];
  text.append(PaddingAfter(text.size()), PADDING);
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int unwritten = 0;
  std::size_t digits = 0;
  std::size_t padding = 0;
  for (const char character : text) {
    if (BLANKS.find(character) != std::string_view::npos)
      continue;
    if (character == PADDING) {
      ++padding;
      continue;
    }

    const std::size_t digit = ALPHABET.find(character);
    if (digit == std::string_view::npos || padding > 0)
      return std::nullopt;
    ++digits;
    bits = bits << DIGIT_BITS | static_cast<std::uint32_t>(digit);
    unwritten += DIGIT_BITS;
    if (unwritten >= CHAR_BIT) {
      unwritten -= CHAR_BIT;
      bytes.push_back(static_cast<std::uint8_t>(bits >> unwritten));
    }
  }

  if (padding != PaddingAfter(digits) || padding > MAX_PADDING)
    return std::nullopt;
  return bytes;
}

}  // namespace Serialization
