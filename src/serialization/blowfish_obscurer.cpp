#include "serialization/blowfish_obscurer.h"

#include <climits>

#include "common/safe_assert.h"
#include "common/tls.h"
#include "serialization/base64.h"
#include "serialization/blowfish.h"

namespace Serialization {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr char SOURCE_PATH[] = "enterprise/serialize/blowfish_obscurer";

// The terminating zero is a part of the key, but not of the vector.
constexpr std::uint8_t KEY[] = BUILD_OBSCURER_KEY;
constexpr std::uint8_t INITIALIZATION_VECTOR[] = BUILD_OBSCURER_IV;
constexpr Common::StringView PREFIX = u"" BUILD_OBSCURER_PREFIX;

Bytes ToLittleEndianBytes(Common::StringView text) {
  Bytes bytes;
  bytes.reserve(text.size() * sizeof(char16_t));
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit));
    bytes.push_back(static_cast<std::uint8_t>(unit >> CHAR_BIT));
  }
  return bytes;
}

Common::String FromLittleEndianBytes(std::span<const std::uint8_t> bytes) {
  Common::String text;
  text.reserve(bytes.size() / sizeof(char16_t));
  for (; bytes.size() >= sizeof(char16_t); bytes = bytes.subspan(sizeof(char16_t)))
    text.push_back(static_cast<char16_t>(bytes[0] | bytes[1] << CHAR_BIT));
  return text;
}

Bytes Transform(Blowfish::Direction direction, Bytes bytes) {
  if (!bytes.empty())
    Blowfish(KEY).TransformCfb64(direction, std::span(INITIALIZATION_VECTOR).first<Blowfish::BLOCK_SIZE>(), bytes);
  return bytes;
}

class BlowfishObscurer final : public Obscurer {
 public:
  Common::String Obscure(const Common::String& text) const override {
    const Bytes encrypted = Encrypt(ToLittleEndianBytes(Common::String(PREFIX) + text));
    if (encrypted.empty()) {
      Common::AssertFailed("!encryptedData.empty()", SOURCE_PATH, 52);
      return {};
    }
    return Common::WidenBytes(EncodeBase64(encrypted));
  }

  Common::String Unobscure(const Common::String& obscured) const override {
    const std::string lowBytes(obscured.begin(), obscured.end());
    const std::optional<Bytes> encrypted = DecodeBase64(lowBytes);
    if (!encrypted || encrypted->size() % sizeof(char16_t) != 0)
      return {};

    // The prefix is dropped unseen: a stored text may have been given another.
    return FromLittleEndianBytes(Decrypt(*encrypted)).erase(0, PREFIX.size());
  }

  Bytes Encrypt(const Bytes& bytes) const override { return Transform(Blowfish::Direction::ENCRYPT, bytes); }
  Bytes Decrypt(const Bytes& bytes) const override { return Transform(Blowfish::Direction::DECRYPT, bytes); }
};

/// The module's default obscurer and its thread-local slot, held from load to unload.
struct DefaultObscurer {
  Common::Tls slot;
  std::unique_ptr<Obscurer> instance = CreateBlowfishObscurer();
};

const DefaultObscurer DEFAULT_OBSCURER;

}  // namespace

std::unique_ptr<Obscurer> CreateBlowfishObscurer() { return std::make_unique<BlowfishObscurer>(); }

}  // namespace Serialization
