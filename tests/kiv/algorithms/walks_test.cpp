#include "kiv/algorithms/walks.h"

#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "kiv/algorithms/compare.h"
#include "kiv/processors.h"
#include "kiv/value_getter.h"
#include "tests/kiv/samples.h"

namespace Kiv::Util {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::Nil;

std::string Show(const View::Unit& unit) { return std::to_string(GetValue<int>(unit)); }
std::string Show(const View::Property& property) { return property.GetName().GetText() + Show(property.GetUnit()); }
std::string Show(const View::Trait& trait) { return trait.GetName().GetText() + Show(trait.GetValue()); }

/// Writes a pair as "left=right" and a single item as "<left" or ">right".
template <typename Item>
struct Recorder final : PairWalker<Item> {
  bool Pair(const Item& left, const Item& right) override { return Note(Show(left) + '=' + Show(right)); }
  bool LeftOnly(const Item& left) override { return Note('<' + Show(left)); }
  bool RightOnly(const Item& right) override { return Note('>' + Show(right)); }

  bool Note(const std::string& call) {
    calls += call + ' ';
    return calls.size() == stopAtSize;
  }

  std::string calls;
  std::size_t stopAtSize = 0;
};

/// The whole walk makes the calls, and a stop at any of them leaves out the rest.
template <typename Value, typename Item>
void ExpectCalls(void (*walk)(const Value&, const Value&, PairWalker<Item>&), const std::type_identity_t<Value>& left,
                 const std::type_identity_t<Value>& right, const std::string& calls) {
  for (std::size_t size = 0; size <= calls.size(); ++size) {
    if (size != 0 && calls[size - 1] != ' ')
      continue;
    Recorder<Item> recorder;
    recorder.stopAtSize = size;
    walk(left, right, recorder);
    EXPECT_EQ(recorder.calls, size == 0 ? calls : calls.substr(0, size));
  }
}

TEST(WalkArrays, PairsByIndexThenReportsTheTail) {
  ExpectCalls(WalkArrays, *AsArray(*Array({1, 2})), *AsArray(*Array({3, 4, 5, 6})), "1=3 2=4 >5 >6 ");
  ExpectCalls(WalkArrays, *AsArray(*Array({1, 2, 3})), *AsArray(*Array({4})), "1=4 <2 <3 ");
  ExpectCalls(WalkArrays, *AsArray(*Array()), *AsArray(*Array()), "");
}

TEST(WalkComposites, GoesThroughTheLeftThenTheRestOfTheRight) {
  ExpectCalls(WalkComposites, *AsComposite(*Composite({{"b", 1}, {"c", 2}, {"d", 3}})),
              *AsComposite(*Composite({{"a", 4}, {"c", 5}, {"e", 6}})), "<b1 c2=c5 <d3 >a4 >e6 ");
}

/// Counts the properties that are read through it.
struct CountingComposite final : View::CompositeValue {
  explicit CountingComposite(const View::Unit& unit) : inner(*AsComposite(unit)) {}

  void ForEach(ItemProcessor<Item>& processor) const override {
    Kiv::ForEach(inner, [&](Item& property) {
      ++reads;
      return processor.Process(property);
    });
  }

  bool Find(const Name& name, ItemProcessor<Item>& processor) const override {
    ++reads;
    return inner.Find(name, processor);
  }

  PropertyIterator<Item> GetIterator() const override { return inner.GetIterator(); }

  const View::CompositeValue& inner;
  mutable int reads = 0;
};

TEST(WalkComposites, LetsEqualityAndOrderStopAtTheFirstExtraName) {
  const auto readsToCompare = [](const View::Unit& small, int size) {
    const Testing::Tree tree = Composite();
    for (int i = 0; i < size; ++i)
      AddProperty(*tree, Name(std::to_string(i)), Nil(), Testing::Factory());
    const CountingComposite counted(tree);
    const Testing::ForeignUnit large([&](View::UnitReader& reader) { reader.Visit(counted); });

    EXPECT_FALSE(AreUnitsEqual(small, large) || AreUnitsEqual(large, small));
    EXPECT_EQ(CompareUnits(small, large), -1);
    EXPECT_EQ(CompareUnits(large, small), 1);
    return counted.reads;
  };
  for (const Testing::Tree& small : {Composite(), Composite({{"0", Nil()}})})
    EXPECT_EQ(readsToCompare(small, 1000), readsToCompare(small, 10));
}

TEST(WalkTraits, PairsEqualTraitsOnly) {
  ExpectCalls(WalkTraits, Nil().With("x", 1).With("x", 5).With("y", 2), Nil().With("a", 5).With("x", 3).With("x", 5),
              "<x1 x5=x5 <y2 >a5 >x3 ");
}

}  // namespace
}  // namespace Kiv::Util
