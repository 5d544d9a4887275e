#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "common/string.h"
#include "common/text_bundle.h"

namespace Host {

/// The texts of one language in the binary layout that the library reads. Declare it `constexpr`: errors go on pointing
/// into a bundle after it has been replaced, and a faulty row is then a compile error.
class TextBundle {
 public:
  struct Row {
    Common::TextId id;
    Common::StringView text;
  };

  constexpr TextBundle(std::initializer_list<Row> rows, std::uint32_t stamp = Common::TEXT_BUNDLE_STAMP) {
    std::size_t size = TEXTS_START;
    for (const auto& [id, text] : rows) {
      const auto entry = static_cast<std::size_t>(id);
      if (entry < sizeof(Common::TextBundleHeader) || entry >= TEXTS_START || entry % sizeof(std::uint32_t) != 0)
        throw std::invalid_argument("a text id must be the position of an entry");
      WriteWord(entry, size - entry);
      for (const char16_t unit : text) {
        UnitAt(size) = unit;
        size += sizeof unit;
      }
      size += sizeof(char16_t);
    }
    WriteWord(offsetof(Common::TextBundleHeader, size), size);
    WriteWord(offsetof(Common::TextBundleHeader, stamp), stamp);
  }

  const void* GetData() const { return units_.data(); }

 private:
  /// In bytes. The texts start behind the entry of the highest id.
  static constexpr std::size_t TEXTS_START = 0x8000;
  static constexpr std::size_t CAPACITY = 0xC000;
  static constexpr unsigned UNIT_BITS = 16;

  constexpr char16_t& UnitAt(std::size_t position) { return units_.at(position / sizeof(char16_t)); }

  constexpr void WriteWord(std::size_t position, std::size_t value) {
    if (UnitAt(position) != 0)
      throw std::invalid_argument("a text id is used twice");
    UnitAt(position) = static_cast<char16_t>(value);
    UnitAt(position + sizeof(char16_t)) = static_cast<char16_t>(value >> UNIT_BITS);
  }

  alignas(std::uint32_t) std::array<char16_t, CAPACITY / sizeof(char16_t)> units_{};
};

/// A text for every id that the library uses.
extern const TextBundle ENGLISH_TEXTS;

}  // namespace Host
