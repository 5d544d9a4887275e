#include "items/item_key_tags.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vosk::Zmk {
namespace {

using Tags = std::vector<std::pair<std::string, std::string>>;

constexpr char ID[] = "89ABCDEF-0001-00AB-0011-223344556677";
constexpr char ZERO[] = "00000000-0000-0000-0000-000000000000";

class TagCollector final : public ItemKeyTagConsumer {
 public:
  bool Consume(const ItemKeyTag& tag) override {
    tags.emplace_back(Common::Guid::ToString(tag.GetId()), tag.GetValue());
    return stop;
  }

  Tags tags;
  bool stop = false;
};

Tags Parse(const std::string& text, bool stop = false) {
  TagCollector collector;
  collector.stop = stop;
  ParseKeyTags({u"id", "type", text}, collector);
  return collector.tags;
}

/// Every text of up to `length` of these characters.
std::vector<std::string> AllTexts(const std::string& alphabet, std::size_t length) {
  std::vector<std::string> texts{""};
  for (std::size_t i = 0; texts[i].size() < length; ++i) {
    for (const char next : alphabet)
      texts.push_back(texts[i] + next);
  }
  return texts;
}

TEST(ParseKeyTags, ReadsWellFormedAndMalformedTexts) {
  const std::string id = ID;
  const struct {
    std::string text;
    Tags tags;
  } cases[] = {
      {"", {}},
      {"a{b}", {}},
      {"##a{b}", {}},
      {"#" + id + "{v}", {{ID, "v"}}},
      {"#89abcdef-0001-00ab-0011-223344556677{\xff}", {{ID, "\xff"}}},
      {"#word{}", {{ZERO, ""}}},
      {"#w{x{{y}}z##}", {{ZERO, "x{y}z#"}}},
      {"#w{aabb{{{{}", {{ZERO, "aabb{{"}}},
      {"#" + id + "{{{a}", {{ID, "{a"}}},
      {"#w{{x{a}", {{ZERO, "a"}}},
      {"before#w{a}}b}between#" + id + "{c}after", {{ZERO, "a}b"}, {ID, "c"}}},
      {"#w{a#" + id + "{b", {{ZERO, "a#" + id + "{b"}}},
      {"#a}#" + id + "{b}", {{ZERO, "b"}, {ID, "b"}}},
      {"#w{a}#" + id, {{ZERO, "a"}}},
      {"#w{", {{ZERO, ""}}},
      {"#", {}},
  };
  for (const auto& [text, tags] : cases)
    EXPECT_EQ(Parse(text), tags) << text;
}

TEST(ParseKeyTags, StopsWhenTheConsumerSaysSo) { EXPECT_EQ(Parse("#a{1}#b{2}", true), (Tags{{ZERO, "1"}})); }

TEST(ParseKeyTags, GivesBackEveryValueThatWasEscaped) {
  for (const std::string& value : AllTexts("#{}a", 5)) {
    std::string escaped;
    for (const char character : value)
      escaped.append(character == 'a' ? 1 : 2, character);
    EXPECT_EQ(Parse("#" + std::string(ID) + "{" + escaped + "}#w{next}"), (Tags{{ID, value}, {ZERO, "next"}}));
  }
}

TEST(ParseKeyTags, TakesNothingButTheTextsOwnCharactersFromAnyText) {
  for (const std::string& text : AllTexts("#{}a", 7)) {
    for (const auto& [id, value] : Parse(text)) {
      ASSERT_LE(value.size() + 2, text.size()) << text;
      ASSERT_EQ(value.find_first_not_of(text), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace Vosk::Zmk
