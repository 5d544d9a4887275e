/*
 * Compares the Blowfish obscurer with a reference built directly on libcrypto, first for raw bytes
 * and then for text. Text is expected as Base64 over the encrypted UTF-16 bytes of a fixed prefix
 * and the text itself. Unobscuring is tested on the reference's output, on harmless variations of
 * it, and on malformed input, which must give an empty text.
 */
#include "serialization/blowfish_obscurer.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>
#include <openssl/blowfish.h>
#include <openssl/evp.h>

namespace Serialization {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Common::String;
using namespace std::string_literals;

Bytes ReferenceEncrypt(const Bytes& plain) {
  const std::uint8_t keyBytes[17] = BUILD_OBSCURER_KEY;
  // Writable and local because BF_cfb64_encrypt updates the vector and the offset as it goes.
  // Starting afresh makes each result independent of earlier calls.
  std::uint8_t vector[] = BUILD_OBSCURER_IV;
  BF_KEY key;
  BF_set_key(&key, sizeof(keyBytes), keyBytes);

  Bytes encrypted(plain.size());
  int offset = 0;
  BF_cfb64_encrypt(plain.data(), encrypted.data(), static_cast<long>(plain.size()), &key, vector, &offset, BF_ENCRYPT);
  return encrypted;
}

/// The obscured form of `plain`, which includes the prefix, cut short by `droppedBytes`.
String ReferenceObscure(const String& plain, std::size_t droppedBytes = 0) {
  const auto* const bytes = reinterpret_cast<const std::uint8_t*>(plain.data());
  // A UTF-16 unit takes two bytes in memory order; dropping one byte leaves half a unit at the
  // end.
  const Bytes encrypted = ReferenceEncrypt({bytes, bytes + 2 * plain.size() - droppedBytes});
  // EVP_EncodeBlock writes four characters for each started group of three bytes, plus a closing
  // zero. For one byte that is 5, and 6 are reserved. The returned length excludes the zero, so
  // resizing cuts it off.
  Bytes text(2 * encrypted.size() + 4);
  text.resize(EVP_EncodeBlock(text.data(), encrypted.data(), static_cast<int>(encrypted.size())));
  return {text.begin(), text.end()};
}

class BlowfishObscurer : public testing::Test {
 protected:
  const std::unique_ptr<Obscurer> obscurer = CreateBlowfishObscurer();
  const String prefix = u"" BUILD_OBSCURER_PREFIX;
};

TEST_F(BlowfishObscurer, EncryptsBytesAsLibcryptoDoes) {
  // The sizes lie on and around Blowfish's 8-byte block, since this mode must keep the length and
  // handle a partial last block. The values start at 200 and wrap from 255 to 0.
  for (const std::size_t size : {0, 1, 7, 8, 9, 16, 23, 10000}) {
    Bytes plain(size);
    std::iota(plain.begin(), plain.end(), std::uint8_t{200});
    const Bytes expected = ReferenceEncrypt(plain);
    EXPECT_EQ(obscurer->Encrypt(plain), expected) << size;
    EXPECT_EQ(obscurer->Decrypt(expected), plain) << size;
  }
}

TEST_F(BlowfishObscurer, WritesTheEncryptedPrefixAndTextInBase64) {
  // The samples include an embedded zero, a surrogate pair and unpaired surrogates, so the text
  // must travel as plain units without being validated or cut at a zero.
  for (const String& text : {u""s, u"a"s, u"ab"s, u"p\u00e4ss\0\u4e16\U0001F511"s, String(300, 0xD800)}) {
    const String expected = ReferenceObscure(prefix + text);
    EXPECT_EQ(obscurer->Obscure(text), expected);
    EXPECT_EQ(obscurer->Unobscure(expected), text);
  }
}

TEST_F(BlowfishObscurer, OverlooksBlanksHighBytesAndThePrefix) {
  String spaced;
  String raised;
  for (const char16_t unit : obscurer->Obscure(u"abc")) {
    spaced += unit + u" \t\r\n"s;
    // Changes only the high byte: 'A', 0x0041, becomes 0x2141. Decoding must go by the low byte.
    raised += static_cast<char16_t>(unit + 0x2100);
  }
  EXPECT_EQ(obscurer->Unobscure(spaced), u"abc");
  EXPECT_EQ(obscurer->Unobscure(raised), u"abc");
  // The prefix is replaced by as many question marks, so only its length matters when it is
  // removed.
  EXPECT_EQ(obscurer->Unobscure(ReferenceObscure(String(prefix.size(), u'?') + u"abc")), u"abc");
}

TEST_F(BlowfishObscurer, AnswersTheEmptyTextForBadInput) {
  // The names hold only while the prefix and one more unit fill whole groups of three bytes.
  // Another unit then leaves two bytes over, hence one padding sign, and a third leaves one byte,
  // hence two signs. A prefix of another length may break the cases below.
  const String unpadded = obscurer->Obscure(u"a");
  const String paddedOnce = obscurer->Obscure(u"ab");
  const String paddedTwice = obscurer->Obscure(u"abc");
  const auto cut = [](const String& text, std::size_t count) { return text.substr(0, text.size() - count); };

  const std::pair<const char*, String> cases[] = {
      {"empty", u""},
      {"blanks", u" \n"},
      {"no padding after three", cut(paddedOnce, 1)},
      {"no padding after two", cut(paddedTwice, 2)},
      {"half the padding", cut(paddedTwice, 1)},
      {"too much padding", paddedOnce + u"="},
      {"padding after a whole group", unpadded + u"===="},
      {"padding after one digit", unpadded + u"A==="},
      {"data inside the padding", cut(paddedOnce, 2) + u"=A"},
      {"foreign character", unpadded + u"-"},
      {"high byte", unpadded + u"\u00c1"},
      {"zero byte", unpadded + u"\u0100"},
      {"odd byte count", ReferenceObscure(prefix + u"abc", 1)},
      {"shorter than the prefix", ReferenceObscure(u"short")},
  };
  for (const auto& [name, input] : cases)
    EXPECT_EQ(obscurer->Unobscure(input), u"") << name;
}

}  // namespace
}  // namespace Serialization
