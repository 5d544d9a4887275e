#include "kiv/algorithms/utils.h"

#include <functional>

#include <gtest/gtest.h>

#include "kiv/processors.h"
#include "tests/kiv/samples.h"

namespace Kiv::Util {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::ExpectRaised;
using Testing::Factory;
using Testing::Nil;
using Testing::Tree;

TEST(UnitUtils, AnswersAboutTraits) {
  const Tree unit = Nil().With("one", Tree(5U).With("own")).With("two", 1).With("two", 2);
  EXPECT_TRUE(HasTraits(unit) && HasTrait(unit, "two"));
  EXPECT_TRUE(HasTraitWithValue(unit, "two", Tree(1)) && HasTraitWithValue(unit, "two", Tree(2)));
  EXPECT_FALSE(HasTraits(Nil()) || HasTrait(unit, "on"));
  EXPECT_TRUE(HasTraitWithValue(unit, "one", Tree(5U)));
  EXPECT_FALSE(HasTraitWithValue(unit, "one", Tree(5ULL)) || HasTraitWithValue(unit, "one", Tree(2)));

  EXPECT_EQ(GetUniqueTraitByName(unit, "one"), Tree(5U).With("own"));
  EXPECT_EQ(ExpectRaised(0xFA001C, "utils:Process", [&] { GetUniqueTraitByName(unit, "two"); }),
            u"There is more than one trait 'two'.");
  EXPECT_EQ(ExpectRaised(0xFA001D, "utils:GetUniqueTraitByName", [&] { GetUniqueTraitByName(unit, "x"); }),
            u"Trait 'x' is missing.");

  EXPECT_TRUE(IsSearchable(Array().With("Searchable", false)));
  EXPECT_FALSE(IsSearchable(Array()) || IsSearchable(Composite().With("Searchable")));
}

TEST(UnitUtils, AddsFindsAndDeletesProperties) {
  const Tree unit = Composite({{"a", Composite({{"inner", 1}})}, {"b", 2}});
  AddProperty(*unit, "a", GetProperty(GetProperty(*unit, "a")->GetUnit(), "inner")->GetUnit(), Factory());
  DeleteProperty(*unit, "b");
  EXPECT_EQ(unit, Composite({{"a", 1}}));

  EXPECT_TRUE(IsComposite(unit) && HasProperty(unit, "a") && !HasProperty(unit, "b"));
  EXPECT_TRUE(SameValueType(unit, Composite()) && !SameValueType(unit, Array()));
  EXPECT_EQ(FindConstProperty(unit, "a"), FindProperty(*unit, "a"));
  const auto getMissing = [&] { GetProperty(*unit, "b"); };
  EXPECT_EQ(ExpectRaised(0xFA000D, "utils:CheckPropertyValidity", getMissing), u"Property 'b' is missing.");
  EXPECT_EQ(Testing::ErrorThrownBy(getMissing).GetNumberArgument("TraceLevel"), 1U);
}

TEST(UnitUtils, PropertyFunctionsRejectOtherKinds) {
  const Tree array = Array();
  auto value = Nil().Copy();
  auto property = Factory().CreateProperty("a", value);
  const std::function<void()> calls[] = {
      [&] { AddProperty(*array, property); }, [&] { AddProperty(*array, "a", Nil(), Factory()); },
      [&] { DeleteProperty(*array, "a"); },   [&] { HasProperty(array, "a"); },
      [&] { FindConstProperty(array, "a"); }, [&] { GetProperty(*array, "a"); }};
  for (const auto& call : calls)
    Testing::ExpectTypeMismatch<Common::Error>(u"composite", u"array", call);
  EXPECT_FALSE(property);
}

TEST(UnitUtils, WorksOnArrays) {
  const Tree array = Array({1, Tree(2).With("t")});
  EXPECT_EQ(GetArraySize(array), 2U);
  EXPECT_EQ(*GetArrayElement(array, 1), Tree(2).With("t"));
  EXPECT_EQ(GetArrayElement(*array, 1), GetArrayElement(array, 1));
  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { GetArrayElement(array, 2); });
  EXPECT_TRUE(ArrayContains(array, Tree(1)) && !ArrayContains(array, Tree(2)));
  EXPECT_TRUE(ArrayContainsValue(array, Tree(2)) && !ArrayContainsValue(array, Tree(3)));

  ItemResolver<const View::Unit> first;
  ForEachArrayElement(array, first);
  EXPECT_EQ(first.result, GetArrayElement(array, 0));
}

TEST(UnitUtils, ArrayFunctionsButTheWalkIgnoreOtherKinds) {
  const Tree composite = Composite({{"0", 1}});
  auto element = Nil().Copy();
  AddUnitToArray(*composite, element);
  EXPECT_FALSE(element);
  EXPECT_EQ(GetArraySize(composite), 0U);
  EXPECT_FALSE(GetArrayElement(composite, 0) || GetArrayElement(*composite, 0) || ArrayContains(composite, Tree(1)));

  ItemResolver<const View::Unit> first;
  Testing::ExpectTypeMismatch<Common::Error>(u"array", u"composite", [&] { ForEachArrayElement(composite, first); });
}

TEST(FindMapElement, ReadsCompositesAndArraysOfEntries) {
  const auto entry = [](const Tree& key, int value) { return Composite({{"first", key}, {"second", value}}); };
  const struct {
    Tree map;
    Name key;
    Tree value;  // Nil for none.
  } cases[] = {
      {Composite({{"a", 1}}), "a", 1},
      {Composite({{"a", 1}}), "b", Nil()},
      {Array({0, Composite({{"second", 0}}), entry(u"b", 0), entry(u"a", 1), entry(u"a", 2)}), "a", 1},
      {Array({entry(u"\u00E9", 1)}), "\xC3\xA9", 1},
      {Array({Composite({{"second", 0}}), entry(7, 1)}), "", 1},
      {Array({entry(7, 1)}), "7", Nil()},
      {Array({Composite({{"first", u"a"}}), entry(u"a", 2)}), "a", Nil()},
      {u"a", "a", Nil()},
  };
  for (const auto& [map, key, value] : cases) {
    const View::Unit* found = FindMapElement(&*map, key);
    EXPECT_EQ(found ? Tree(*found) : Nil(), value) << key.GetText();
  }
  EXPECT_EQ(FindMapElement(nullptr, "a"), nullptr);
}

}  // namespace
}  // namespace Kiv::Util
