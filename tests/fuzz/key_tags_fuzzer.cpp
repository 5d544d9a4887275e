/*
 * Runs the key-tag parser on the raw input, where the tags found are ignored, and then on two
 * well-formed tags, the first with the input as its value. Both must come back in order, the input
 * unchanged.
 */
#include <string>
#include <vector>

#include "items/item_key_tags.h"
#include "tests/fuzz/fuzzing.h"

namespace {

constexpr const char* TAG_ID = "89ABCDEF-0001-00AB-0011-223344556677";

std::vector<Vosk::Zmk::ItemKeyTag> Parse(const std::string& tagText) {
  struct Collector final : Vosk::Zmk::ItemKeyTagConsumer {
    bool Consume(const Vosk::Zmk::ItemKeyTag& tag) override {
      tags.push_back(tag);
      // False must let the parse go on, as the check below needs the second tag too.
      return false;
    }

    std::vector<Vosk::Zmk::ItemKeyTag> tags;
  } collector;
  ParseKeyTags(Vosk::Zmk::ItemKey(u"id", "type", tagText), collector);
  return collector.tags;
}

std::string WriteTag(const std::string& value) {
  std::string text = std::string("#") + TAG_ID + '{';
  // The three delimiters are doubled, so a value a{b is written as a{{b and cannot end its tag
  // early.
  for (const char byte : value)
    text.append(byte == '#' || byte == '{' || byte == '}' ? 2 : 1, byte);
  return text + '}';
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(Testing::AsBytes(data, size));
  Parse(input);

  const auto tags = Parse(WriteTag(input) + WriteTag("next"));
  Testing::Require(tags.size() == 2 && tags[0].GetId() == Common::Guid(TAG_ID) && tags[0].GetValue() == input &&
                       tags[1].GetValue() == "next",
                   "every value comes back, and so does the tag after it");
  return 0;
}
