#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Common {

/// Names the byte order of a GUID's numeric fields.
struct LittleEndian {};

/// A 16-byte identifier, all zero by default. Its text form is "89ABCDEF-0001-00AB-0011-223344556677".
template <typename ByteOrder>
struct GuidTemplate {
  /// Of the text form with its NUL.
  static constexpr std::size_t TEXT_SIZE = 37;

  constexpr GuidTemplate() = default;

  /// All zero when the text does not parse.
  explicit GuidTemplate(const char* text) { FromString(*this, text); }

  /// Reads as leniently as `sscanf`: either case, short fields, anything after the last digit. Returns false and leaves
  /// `guid` alone when a field is missing; a null text is also reported as an assertion.
  static bool FromString(GuidTemplate& guid, const char* text);

  /// Writes `TEXT_SIZE` bytes, unless the buffer is null, and returns the buffer.
  static char* ToString(char* buffer, const GuidTemplate& guid);
  static std::string ToString(const GuidTemplate& guid);

  friend bool operator==(const GuidTemplate&, const GuidTemplate&) = default;

  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};
};

using Guid = GuidTemplate<LittleEndian>;

extern template struct GuidTemplate<LittleEndian>;

}  // namespace Common
