#pragma once

#include <cstdint>
#include <vector>

#include "common/non_copyable.h"
#include "common/string.h"

namespace Serialization {

/// Hides data from a glance. This is no protection: whoever has the library has the key, and a change to the hidden
/// form goes unnoticed. Any thread may call, and only a lack of memory throws.
class Obscurer : Common::NonCopyable {
 public:
  virtual ~Obscurer() = default;

  /// A printable form of the text, the same every time.
  virtual Common::String Obscure(const Common::String& text) const = 0;

  /// The text back; the empty text when the input is malformed.
  virtual Common::String Unobscure(const Common::String& obscured) const = 0;

  /// Both keep the length.
  virtual std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& bytes) const = 0;
  virtual std::vector<std::uint8_t> Decrypt(const std::vector<std::uint8_t>& bytes) const = 0;
};

}  // namespace Serialization
