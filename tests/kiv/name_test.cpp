#include "kiv/name.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

namespace Kiv {
namespace {

static_assert(NameHash("abc", 4) == 0x28253ca30c4ac && NameHash("", 1) == 0x9e3779b9 && NameHash("", 0) == 0);
static_assert(NameHash("\xFF", 1) == 0x9e3779b9 + 0xFF);
static_assert(!std::is_convertible_v<char (&)[4], Name> && !std::is_convertible_v<const char*, Name>);

TEST(Name, OfALiteralKeepsThePointerAndTheHash) {
  static constexpr char LITERAL[] = "abc";
  const Name original = LITERAL;
  Name assigned(std::string("owned"));
  assigned = original;
  EXPECT_EQ(static_cast<const void*>(assigned.GetText()), LITERAL);
  EXPECT_EQ(assigned.GetHash(), 0x28253ca30c4acU);
}

TEST(Name, OfRunTimeTextOutlivesItsSource) {
  for (const std::string text : {"short", "too long to be stored within the string itself"}) {
    std::optional<Name> source(std::in_place, text);
    const Name copied = *source;
    Name assigned;
    assigned = *source;
    const Name moved = std::move(*source);
    source.emplace(std::string(text.size(), '?'));

    for (const Name* name : {&copied, &std::as_const(assigned), &moved}) {
      EXPECT_EQ(name->GetText(), text);
      EXPECT_EQ(name->GetHash(), 0U);
    }
  }
}

TEST(Name, ComparesTheBytesOfTheText) {
  EXPECT_TRUE(Name("\xC3\xA9") == Name(Common::String(u"\u00E9")));
  EXPECT_TRUE(Name("B") < Name("a") && Name("a") < Name("ab") && Name("z") < Name("\xC3\xA9"));
}

}  // namespace
}  // namespace Kiv
