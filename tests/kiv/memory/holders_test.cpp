#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kiv/processors.h"
#include "kiv/value_getter.h"
#include "tests/kiv/samples.h"

namespace Kiv {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::ExpectRaised;
using Testing::Nil;
using Testing::Tree;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

template <typename Container>
std::string NamesIn(Container& container) {
  std::string names;
  ForEach(container, [&](const auto& member) { names += std::string(member.GetName().GetText()) + ' '; });
  return names;
}

std::vector<Tree> TraitValues(const View::Unit& unit, const Name& name) {
  std::vector<Tree> values;
  ForEach(unit.GetTraits(), name, [&](const View::Trait& trait) { values.emplace_back(trait.GetValue()); });
  return values;
}

TEST(ValueHolders, SetReplacesTheValue) {
  const Tree number = 1;
  AsValue<int>(*number)->Set(-2);
  EXPECT_EQ(number, -2);

  const Tree blob = Blob{1, 2};
  auto& bytes = *AsValue<Blob>(*blob);
  bytes.Set(bytes.Get());
  EXPECT_EQ(blob, (Blob{1, 2}));

  const Tree error = Common::Success;
  const Common::Error failure = Testing::MakeError(7);
  AsValue<Common::Error>(*error)->Set(failure);
  EXPECT_EQ(Util::GetValue<Common::Error>(error).GetInfo(), failure.GetInfo());
}

TEST(ArrayValueHolder, TakesOrCopiesElementsAndRemovesThem) {
  const Tree array = Array();
  Construction::ArrayValue& owning = *AsArray(*array);
  Modification::ArrayValue& copying = owning;
  owning.PopBack();
  owning.PopFront();
  EXPECT_TRUE(owning.IsEmpty());

  std::array units{Tree(1).Copy(), Tree(2).Copy(), Tree(3).Copy()};
  const View::Unit* taken = units[1].get();
  owning.PushBack(units[2]);
  owning.PushFront(units[0]);
  owning.Insert(1, units[1]);
  EXPECT_EQ(ElementAt(owning, 1), taken);
  EXPECT_EQ(std::count(units.begin(), units.end(), nullptr), 3);

  auto source = Tree(0).With("t").Copy();
  const View::Unit* copied = source.get();
  copying.PushFront(std::move(source));
  EXPECT_NE(ElementAt(owning, 0), copied);
  copying.PushBack(Tree(4).Copy());
  copying.Insert(5, Tree(5).Copy());
  EXPECT_EQ(array, Array({Tree(0).With("t"), 1, 2, 3, 4, 5}));

  owning.Remove(2);
  owning.PopFront();
  owning.PopBack();
  EXPECT_EQ(array, Array({1, 3, 4}));
  owning.Clear();
  EXPECT_EQ(array, Array());
}

template <typename Face>
void ExpectElementAccess(Face& oneTwoThree, Face& empty) {
  std::vector<int> seen;
  auto stopAtTwo = MakeProcessor<typename Face::Item>(
      [&](const View::Unit& element) { return seen.emplace_back(Util::GetValue<int>(element)) == 2; });
  EXPECT_FALSE(oneTwoThree.Front(stopAtTwo));
  EXPECT_FALSE(oneTwoThree.Back(stopAtTwo));
  EXPECT_TRUE(oneTwoThree.At(1, stopAtTwo));
  oneTwoThree.ForEach(stopAtTwo);
  EXPECT_EQ(seen, (std::vector{1, 3, 2, 1, 2}));

  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { return oneTwoThree.At(3, stopAtTwo); });
  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { return empty.Front(stopAtTwo); });
  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { return empty.Back(stopAtTwo); });
}

TEST(ArrayValueHolder, HandsOutTheElementsThatExistInEveryFace) {
  const Tree full = Array({1, 2, 3});
  const Tree empty = Array();
  ExpectElementAccess<View::ArrayValue>(*AsArray(*full), *AsArray(*empty));
  ExpectElementAccess<Modification::ArrayValue>(*AsArray(*full), *AsArray(*empty));
  ExpectElementAccess<Construction::ArrayValue>(*AsArray(*full), *AsArray(*empty));
}

TEST(ArrayValueHolder, RefusesBadIndexesAndEmptyPointers) {
  const Tree array = Array({1});
  Construction::ArrayValue& owning = *AsArray(*array);
  Modification::ArrayValue& copying = owning;

  auto unit = Nil().Copy();
  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { owning.Insert(2, unit); });
  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { copying.Insert(2, Nil().Copy()); });
  ExpectRaised(0xFA000F, "array_value_holder:CheckOutOfRange", [&] { owning.Remove(1); });
  EXPECT_TRUE(unit);

  unit.reset();
  ExpectRaised(0xFA000B, "array_value_holder:Insert", [&] { owning.Insert(0, unit); });
  ExpectRaised(0xFA000B, "array_value_holder:Insert", [&] { owning.PushBack(unit); });
  ExpectRaised(0xFA000B, "array_value_holder:Insert", [&] { owning.PushFront(unit); });
  ExpectRaised(0xFA000B, "array_value_holder:Insert", [&] { copying.Insert(0, nullptr); });
  ExpectRaised(0xFA000B, "array_value_holder:Insert", [&] { copying.PushBack(nullptr); });
  ExpectRaised(0xFA000B, "array_value_holder:Insert", [&] { copying.PushFront(nullptr); });
  for (const Tree& traitsOf : {Nil(), Nil().With("t")}) {
    auto visitsNothing = std::make_unique<Testing::ForeignUnit>([](View::UnitReader&) {}, traitsOf);
    ExpectRaised(0xFA000B, "copy:CopyUnit", [&] { copying.Insert(0, std::move(visitsNothing)); });
  }
  EXPECT_EQ(array, Array({1}));
}

TEST(CompositeValueHolder, KeepsOnePropertyOfEachNameInByteOrder) {
  const Tree unit = Composite({{"c", 1}, {"a", 2}, {"b", 3}, {"B", 4}, {"ab", 5}, {"b", 6}, {"c", 7}});
  Construction::CompositeValue& composite = *AsComposite(*unit);
  EXPECT_EQ(NamesIn(composite), "B a ab b c ");

  composite.Remove("ab");
  composite.Remove("absent");
  std::unique_ptr<Construction::Property> none;
  ExpectRaised(0xFA000B, "composite_value_holder:Set", [&] { composite.Set(none); });
  EXPECT_EQ(unit, Composite({{"B", 4}, {"a", 2}, {"b", 6}, {"c", 7}}));
  EXPECT_EQ(NamesIn<Modification::CompositeValue>(composite), "B a b c ");

  int calls = 0;
  auto goOn = MakeProcessor<Modification::Property>([&](const View::Property&) { ++calls; });
  EXPECT_TRUE(composite.Find("b", goOn));
  EXPECT_FALSE(composite.Find("bb", goOn));
  EXPECT_EQ(calls, 1);
}

TEST(CompositeValueHolder, IteratorsShareAPositionInTheLiveList) {
  const Tree unit = Composite({{"a", 1}, {"b", 2}, {"c", 3}});
  Construction::CompositeValue& composite = *AsComposite(*unit);
  auto iterator = composite.GetIterator();
  auto copy = iterator;
  copy.Next();
  EXPECT_STREQ(iterator.Current().GetName().GetText(), "b");
  composite.Remove("a");
  EXPECT_STREQ(iterator.Current().GetName().GetText(), "c");

  iterator.Next();
  iterator.Next();
  EXPECT_FALSE(iterator.IsValid());
  ExpectRaised(0xFA000F, "composite_value_holder:Current", [&] { iterator.Current(); });
  Util::AddProperty(*unit, "d", Nil(), Testing::Factory());
  EXPECT_STREQ(iterator.Current().GetName().GetText(), "d");
  EXPECT_STREQ(std::as_const(composite).GetIterator().Current().GetName().GetText(), "b");
}

TEST(TraitsHolder, OrdersByNameThenValueAndDropsEqualTraits) {
  const Tree marked = Tree(1U).With("own");
  const Tree unit = Nil().With("b").With("a", 2U).With("A").With("a", 1U).With("A").With("a", true).With("a", marked);
  Construction::Traits& traits = unit->GetTraits();
  EXPECT_EQ(NamesIn(traits), "A a a a a b ");
  EXPECT_EQ(TraitValues(unit, "a"), (std::vector<Tree>{true, 1U, marked, 2U}));

  std::unique_ptr<View::Trait> none;
  ExpectRaised(0xFA000B, "traits_holder:Add", [&] { traits.Add(none); });
  EXPECT_EQ(traits.Remove("a"), 4U);
  EXPECT_EQ(traits.Remove("a"), 0U);
  EXPECT_EQ(NamesIn(traits), "A b ");
  EXPECT_EQ(Nil()->GetTraits().Remove("a"), 0U);
}

TEST(TraitsHolder, ANanNeitherSwallowsNorDisordersOtherDoubles) {
  std::vector<Tree> values =
      TraitValues(Nil().With("x", 1.0).With("x", NOT_A_NUMBER).With("x", 2.0).With("x", 0.0), "x");
  EXPECT_EQ(values.size(), 4U);
  std::erase_if(values, [](const Tree& value) { return !Util::AreValuesEqual(value, value); });
  EXPECT_EQ(values, (std::vector<Tree>{0.0, 1.0, 2.0}));
}

TEST(TraitsHolder, FindsDuplicatesAmongValuesThatOrderInACycle) {
  const Tree cycle[] = {Composite({{"a", 1}, {"b", 1}}), Composite({{"b", 1}}), Composite({{"a", 1}, {"c", 1}})};
  std::array order{0, 1, 2};
  do {
    Tree unit = Nil();
    for (const int index : order)
      unit = unit.With("x", cycle[index]);
    for (const Tree& again : cycle)
      EXPECT_EQ(TraitValues(unit.With("x", again), "x").size(), 3U);
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace Kiv
