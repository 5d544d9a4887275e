#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "common/string.h"

namespace Kiv {
namespace Detail {

constexpr std::uint64_t MixIntoHash(std::uint64_t hash, char byte) {
  constexpr std::uint64_t GOLDEN_RATIO = 0x9e3779b9;
  return hash ^ ((hash << 6) + (hash >> 2) + GOLDEN_RATIO + static_cast<unsigned char>(byte));
}

/// `NameHash` without a loop, so that the compiler folds it to a constant wherever a literal is passed as a name.
template <std::size_t... INDEX>
[[gnu::always_inline]] constexpr std::uint64_t HashLiteral(const char* literal, std::index_sequence<INDEX...>) {
  std::uint64_t hash = 0;
  ((hash = MixIntoHash(hash, literal[INDEX])), ...);
  return hash;
}

}  // namespace Detail

/// The hash that a literal name carries. `length` counts the terminating NUL.
constexpr std::uint64_t NameHash(const char* bytes, std::int32_t length) {
  std::uint64_t hash = 0;
  for (std::int32_t i = 0; i < length; ++i)
    hash = Detail::MixIntoHash(hash, bytes[i]);
  return hash;
}

/// The UTF-8 name of a property or a trait. Names compare bytewise; the hash never decides.
/// The host reads and copies names too, so the fields and their order are fixed.
class Name {
 public:
  Name() noexcept = default;

  /// Refers to the literal, which must outlive every copy. Neither this nor a copy allocates.
  ///
  /// Any constant array passes for a literal, a member of a constant record too, and the name dangles once that is
  /// gone. Pass such a text as a `std::string`.
  template <std::size_t SIZE>
  [[gnu::always_inline]] Name(const char (&literal)[SIZE]) noexcept  // NOLINT(google-explicit-constructor)
      : text_(literal), hash_(Detail::HashLiteral(literal, std::make_index_sequence<SIZE>())) {}

  /// A buffer is no literal.
  template <std::size_t SIZE>
  Name(char (&buffer)[SIZE]) = delete;

  /// These own their text and have the hash 0.
  explicit Name(std::string text) noexcept : storage_(std::move(text)), text_(storage_.c_str()) {}
  explicit Name(const Common::String& text) : Name(Common::MakeUtf8String(text.c_str())) {}

  Name(const Name& other) : text_(other.text_), hash_(other.hash_) {
    if (other.OwnsText()) {
      storage_ = other.storage_;
      text_ = storage_.c_str();
    }
  }

  Name(Name&& other) noexcept { *this = std::move(other); }

  Name& operator=(const Name& other) { return *this = Name(other); }

  Name& operator=(Name&& other) noexcept {
    const bool owned = other.OwnsText();
    const char* text = std::exchange(other.text_, "");
    storage_ = std::exchange(other.storage_, {});
    text_ = owned ? storage_.c_str() : text;
    hash_ = std::exchange(other.hash_, 0);
    return *this;
  }

  const char* GetText() const noexcept { return text_; }
  std::uint64_t GetHash() const noexcept { return hash_; }
  bool IsEmpty() const noexcept { return *text_ == '\0'; }

  friend bool operator==(const Name& left, const Name& right) noexcept {
    return std::strcmp(left.text_, right.text_) == 0;
  }

  friend std::strong_ordering operator<=>(const Name& left, const Name& right) noexcept {
    return std::strcmp(left.text_, right.text_) <=> 0;
  }

 private:
  bool OwnsText() const noexcept { return text_ == storage_.c_str(); }

  std::string storage_;
  const char* text_ = "";
  std::uint64_t hash_ = 0;
};

}  // namespace Kiv
