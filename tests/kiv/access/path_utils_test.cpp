#include "kiv/access/path_utils.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/kiv/samples.h"
#include "tests/support/units.h"

namespace Kiv::Util {
namespace {

using Common::String;
using Testing::Array;
using Testing::Composite;
using Testing::ExpectRaised;
using Testing::Factory;
using Testing::Tree;

std::string Utf8(const String& text) { return Common::MakeUtf8String(text.c_str()); }

Tree Sample() {
  return Composite({{"a", Composite({{"b", 1}, {"t", 2}}).With("t", 3).With("two", 1).With("two", 2)},
                    {"a.b^c", 4},
                    {"a..b", 5},
                    {".a", 6},
                    {"list", Array({7, Composite({{"x", 8}})})},
                    {"s", u"text"},
                    {"x..", Composite({{"y", 9}})}});
}

TEST(PathSyntax, EscapesTheSeparatorsAndNothingElse) {
  EXPECT_EQ(MakeChildPath(u".x", "a.b^c.&"), u".x.a&d;b&r;c&d;&");
  EXPECT_EQ(MakeElementName(u"a&d;b&r;c&d;&"), Name("a.b^c.&"));
  EXPECT_EQ(MakeElementName(EscapePathElement(u"&d;")), Name("."));

  String text = u"aba";
  ReplaceAll(text, u"a", u"aa");
  ReplaceAll(text, u"", u"x");
  EXPECT_EQ(text, u"aabaa");
}

TEST(PathSyntax, SplitsOffTheLastElement) {
  const struct {
    String path;
    std::string name;
    String parent;
    std::optional<bool> isTrait;
  } cases[] = {
      {u".a.b", "b", u".a", false},   {u".a^t", "t", u".a", true},    {u"t", "t", u"", {}},
      {u".a.b.", "b.", u".a", false}, {u".a..b", "a..b", u"", false}, {u"x...y", "..y", u"x", false},
      {u".a&d;b", "a.b", u"", false}, {u"^", "", u"^", {}},           {u"", "", u"", {}},
  };
  for (const auto& [path, name, parent, isTrait] : cases) {
    for (const bool before : {false, true}) {
      SCOPED_TRACE(Utf8(path));
      String rest = path;
      bool flag = before;
      EXPECT_EQ(SplitLastElement(rest, &flag).GetText(), name);
      EXPECT_EQ(rest, parent);
      EXPECT_EQ(flag, isTrait.value_or(before));
    }
  }
}

TEST(FindUnitByPath, FollowsPropertiesAndIndexesInBothFaces) {
  const Tree root = Sample();
  const std::pair<String, std::optional<Tree>> cases[] = {
      {u"", root},    {u".", root},     {u"^", root},     {u".a.b", 1},       {u"a.b", 1},       {u".a.b.", 1},
      {u".a..b", 5},  {u"..a", 6},      {u"x...y", 9},    {u".a&d;b&r;c", 4}, {u".list.0", 7},   {u".list.1.x", 8},
      {u".none", {}}, {u".none.b", {}}, {u".list.x", {}}, {u".s.x", {}},      {u".list.-1", {}},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(Utf8(path));
    const View::Unit* found = FindConstUnitByPath(path, &*root);
    EXPECT_EQ(found ? std::optional<Tree>(*found) : std::nullopt, expected);
    EXPECT_EQ(FindUnitByPath(path, &*root), found);
  }
  EXPECT_EQ(FindConstUnitByPath(u".a", nullptr), nullptr);

  const Tree numbers = Array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(Tree(*FindConstUnitByPath(u".10", &*numbers)), 10);
}

TEST(FindUnitByPath, TakesTraitStepsOnlyWhenReading) {
  const Tree root = Sample();
  EXPECT_EQ(Tree(*FindConstUnitByPath(u".a^t", &*root)), 3);
  EXPECT_EQ(Tree(*FindUnitByPath(u".a^t", &*root)), 2);

  const auto find = [&](const char16_t* path) { return [&root, path] { FindConstUnitByPath(path, &*root); }; };
  ExpectRaised(ErrorCode::TraitNotFound, "utils:GetUniqueTraitByName", find(u".a^b"));
  ExpectRaised(ErrorCode::TraitNotUnique, "utils:Process", find(u".a^two"));
  ExpectRaised(ErrorCode::IndexOutOfRange, "array_value_holder:CheckOutOfRange", find(u".list.2"));
}

TEST(ClearLocation, DeletesAPropertyButNoElement) {
  const Tree root = Composite({{"a", Composite({{"b", 1}, {"c", Array({2})}})}});
  for (const char16_t* path : {u".a.b", u".none", u"", u"."})
    ClearLocation(&*root, path);
  Testing::ExpectTypeMismatch<Common::Error>(u"composite", u"array", [&] { ClearLocation(&*root, u".a.c.0"); });
  EXPECT_EQ(root, Composite({{"a", Composite({{"c", Array({2})}})}}));
}

TEST(PutUnitInLocation, WritesOnePropertyAndMakesTheWayToIt) {
  const Tree before = Composite({{"a", Composite({{"t", 1}})}, {"a..t", 2}});
  const std::pair<String, Tree> cases[] = {
      {u".a", Composite({{"a", 0}, {"a..t", 2}})},
      {u".a.b.c", Composite({{"a", Composite({{"t", 1}, {"b", Composite({{"c", 0}})}})}, {"a..t", 2}})},
      {u".a^t", Composite({{"a", Composite({{"t", 1}})}, {"a..t", 2}, {"a^t", 0}})},
      {u".a..t", Composite({{"a", Composite({{"t", 0}})}, {"a..t", 2}})},
      {u".a&d;&d;t", Composite({{"a", Composite({{"t", 1}})}, {"a..t", 0}})},
  };
  for (const auto& [path, after] : cases) {
    const std::shared_ptr<Construction::Unit> root = before.Copy();
    EXPECT_EQ(PutUnitInLocation(root, Tree(0), path, Factory()), root);
    EXPECT_EQ(Tree(*root), after) << Utf8(path);
  }
}

TEST(PutUnitInLocation, StartsANewTreeWithoutARootOrAPath) {
  EXPECT_EQ(Tree(*PutUnitInLocation(nullptr, Tree(1), u".a.b", Factory())), Composite({{"a", Composite({{"b", 1}})}}));

  const std::shared_ptr<Construction::Unit> root = Sample().Copy();
  EXPECT_EQ(Tree(*PutUnitInLocation(root, Tree(1), u"", Factory())), 1);
  EXPECT_EQ(Tree(*root), Sample());
}

TEST(PutUnitInLocation, TakesAValueFromTheTreeItself) {
  const std::shared_ptr<Construction::Unit> root = Composite({{"a", Composite({{"b", u"inner"}})}}).Copy();
  PutUnitInLocation(root, *FindUnitByPath(u".a.b", root.get()), u".a", Factory());
  PutUnitInLocation(root, *root, u".x.y", Factory());
  EXPECT_EQ(Tree(*root), Composite({{"a", u"inner"}, {"x", Composite({{"y", Composite({{"a", u"inner"}})}})}}));
}

TEST(PutUnitInLocation, RemovesNothingWhenItFails) {
  const std::shared_ptr<Construction::Unit> root = Sample().Copy();
  const auto put = [&](const char16_t* path) {
    return [&root, path] { PutUnitInLocation(root, Tree(0), path, Factory()); };
  };

  ExpectRaised(ErrorCode::General, "path_utils:WalkPath", put(u"a.b"));
  ExpectRaised(ErrorCode::General, "path_utils:WalkPath", put(u"."));
  ExpectRaised(ErrorCode::General, "path_utils:AdvanceAndUnescape", put(u".a."));
  ExpectRaised(ErrorCode::InvalidBranch, "path_utils:CheckBranchValidity", put(u".x...y"));
  ExpectRaised(ErrorCode::IndexOutOfRange, "array_value_holder:CheckOutOfRange", put(u".list.2"));
  Testing::ExpectTypeMismatch<Common::Error>(u"composite", u"array", put(u".list.0"));
  ExpectRaised<Common::Error>(ErrorCode::General, "path_utils:OnProperty", put(u".list.1.x"));
  EXPECT_EQ(ExpectRaised<Common::Error>(ErrorCode::General, "path_utils:OnProperty", put(u".s.x")),
            u"Cannot put the unit: Path .s.x contains non composite unit 'x'.");
  EXPECT_EQ(Tree(*root), Sample());
}

}  // namespace
}  // namespace Kiv::Util
