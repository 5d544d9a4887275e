#include "kiv/algorithms/compare.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/error_bytes.h"
#include "common/error_info.h"
#include "kiv/algorithms/equality.h"
#include "tests/kiv/samples.h"
#include "tests/support/allocations.h"

namespace Kiv::Util {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::MakeError;
using Testing::Nil;
using Testing::Tree;

/// Every unit comes before all later ones, and is equal to its copy only.
void ExpectAscending(const char* what, const std::vector<Tree>& units) {
  const std::vector<Tree> copies = units;  // NOLINT(performance-unnecessary-copy-initialization)
  for (std::size_t i = 0; i < units.size(); ++i) {
    for (std::size_t j = 0; j < units.size(); ++j) {
      SCOPED_TRACE(testing::Message() << what << ": " << i << " against " << j);
      EXPECT_EQ(CompareUnits(units[i], copies[j]), (i > j) - (i < j));
      EXPECT_EQ(UnitLess(units[i], copies[j]), i < j);
      EXPECT_EQ(AreUnitsEqual(units[i], copies[j]), i == j);
    }
  }
}

TEST(CompareUnits, OrdersByKindThenByValue) {
  using Common::Guid;
  ExpectAscending("kinds", Testing::OneOfEachKind());
  ExpectAscending("numbers", {false, true, 1U, 0xFFFFFFFFU, -1, 1, 1ULL, ~0ULL, -(1LL << 40), 1LL << 40, -0.5, 0.5});
  ExpectAscending("blobs", {Blob{}, Blob{1}, Blob{1, 0xFF}, Blob{2}, Blob{0x80}});
  ExpectAscending("strings", {u"", u"B", u"a", u"ab", u"\u00FF", u"\u0100", u"\U00010000", u"\uE000"});
  ExpectAscending("guids",
                  {Guid("00000000-0000-0000-00FF-000000000000"), Guid("00000000-0000-0000-8000-000000000000"),
                   Guid("00000000-0000-0001-0000-000000000000"), Guid("00000000-0001-0000-0000-000000000000"),
                   Guid("000000FF-0000-0000-0000-000000000000"), Guid("00000100-0000-0000-0000-000000000000")});
  ExpectAscending("arrays", {Array(), Array({Nil()}), Array({9}), Array({Tree(9).With("t")}), Array({1, 2}),
                             Array({1, 3}), Array({2, 1})});
}

TEST(CompareUnits, OrdersCompositesByNamesBeforeValues) {
  ExpectAscending("values", {Composite(), Composite({{"a", 2}}), Composite({{"a", 1}, {"b", 2}}),
                             Composite({{"a", 1}, {"b", 9}}), Composite({{"a", 2}, {"b", 1}}),
                             Composite({{"a", 2}, {"b", Tree(1).With("t")}}), Composite({{"a", 1}, {"c", 1}})});
  ExpectAscending("one extra name", {Composite({{"b", 9}}), Composite({{"a", 1}, {"b", 1}})});
  ExpectAscending("first extra names", {Composite({{"a", 1}, {"z", 1}}), Composite({{"b", 1}, {"c", 1}})});
  ExpectAscending("the empty name", {Composite({{"", 1}, {"a", 1}}), Composite({{"a", 2}})});
}

TEST(CompareUnits, OrdersEqualValuesByTheirUnmatchedTraits) {
  const Tree one = 1;
  ExpectAscending("single", {one, one.With("a", 9), one.With("b", 1), one.With("b", 2),
                             one.With("b", Tree(2).With("nested")), Tree(2)});
  ExpectAscending("namesakes", {one.With("x", 1).With("x", 3), one.With("x", 1).With("x", 5)});
  ExpectAscending("least", {one.With("x", 1).With("x", 9).With("z", 9), one.With("x", 2).With("y", 0)});
  ExpectAscending("subset", {one.With("z", 1), one.With("a", 1).With("z", 1)});

  EXPECT_EQ(CompareValues(one.With("a"), one), 0);
  EXPECT_TRUE(AreValuesEqual(one.With("a"), one));
  EXPECT_TRUE(TraitsIncluded(one.With("a"), Nil().With("a").With("b")));
  EXPECT_FALSE(TraitsIncluded(Nil().With("a").With("b"), one.With("a")));
}

TEST(CompareUnits, FollowsTheRulesOfFloatingPointExceptForTheSameUnit) {
  const Tree nan = std::numeric_limits<double>::quiet_NaN();
  for (const Tree& other : {nan, Tree(1.0)}) {
    EXPECT_EQ(CompareUnits(nan, other), 1);
    EXPECT_EQ(CompareUnits(other, nan), 1);
    EXPECT_FALSE(AreUnitsEqual(nan, other));
  }
  EXPECT_EQ(CompareUnits(nan, nan), 0);
  EXPECT_TRUE(AreUnitsEqual(nan, nan));
  EXPECT_FALSE(AreValuesEqual(nan, nan));
  EXPECT_EQ(CompareUnits(Tree(-0.0), Tree(0.0)), 0);
  EXPECT_TRUE(AreUnitsEqual(Tree(-0.0), Tree(0.0)));
}

TEST(CompareUnits, AllocatesNothing) {
  const Tree left = Composite({{"a name too long to be stored within a string", Array({u"text", Nil().With("t", 1)})}});
  const Tree right = left;  // NOLINT(performance-unnecessary-copy-initialization)
  const Tree empty = Composite();
  const Testing::AllocationCounter allocations;
  EXPECT_TRUE(AreUnitsEqual(left, right) && CompareUnits(left, right) == 0 && UnitLess(empty, left));
  EXPECT_EQ(allocations.GetCount(), 0);
}

std::string Text(char type, const std::string& name, const std::string& utf8) {
  return name + '\0' + type + utf8 + '\0';
}

std::string Number(const std::string& name, std::int64_t value) {
  return name + '\0' + 'N' + std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

/// An error of code 1 with these arguments in their byte form, and then the module.
Common::Error WithArguments(const std::string& arguments, const std::string& module = "m") {
  const std::string head = std::string("\1\1") + std::string(12, '\0');
  const std::string bytes = head + arguments + Text('A', "$module", module) + '\0';
  return Common::ErrorFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                static_cast<std::uint32_t>(bytes.size()));
}

TEST(CompareErrors, OrdersByCodeThenCauseThenArguments) {
  ExpectAscending(
      "errors",
      {Common::Success, WithArguments(""), WithArguments(Number("p", -1)), WithArguments(Number("p", 1)),
       WithArguments(Number("p", 1) + Number("q", 1)), WithArguments(Number("p", 1) + Number("q", 2)),
       WithArguments(Text('A', "p", "ab")), WithArguments(Text('A', "p", "b")), WithArguments(Text('W', "p", "\u0100")),
       WithArguments(Text('W', "p", "\u00FF")), WithArguments(Text('W', "p", "aa")), WithArguments(Number("pp", 0)),
       Common::WithCause(WithArguments(Number("z", 1)), MakeError(1)),
       Common::WithCause(WithArguments(""), MakeError(2)), MakeError(2), MakeError(0x80000000)});
}

TEST(CompareErrors, PutsARecordWithoutAListOfArgumentsFirstAndAUnitCanHoldIt) {
  Common::ErrorInfoOps kind = Common::Detail::WIDE_TEXT_KIND;
  kind.GetArgumentNames = [](const Common::ErrorInfo*) -> const char* { return nullptr; };
  const Common::Error bare = Common::Detail::MakeErrorOfKind(kind, 1, {}, Common::TextErrorInfo(), {});
  EXPECT_EQ(CompareErrors(bare, bare), 0);
  EXPECT_EQ(CompareErrors(bare, MakeError(1)), -1);
  EXPECT_EQ(CompareErrors(MakeError(1), bare), 1);
  EXPECT_EQ(Tree(bare), MakeError(1));
}

TEST(CompareErrors, IgnoresMessagesSitesAndModules) {
  EXPECT_EQ(CompareErrors({1, u"one", {1, "a", "A", 1}}, {1, "other", {2, "b", "B", 2}}), 0);
  EXPECT_EQ(CompareErrors(WithArguments(Number("p", 1), "ours"), WithArguments(Number("p", 1), "theirs")), 0);
  EXPECT_EQ(CompareErrors(Common::MakeTraceLevelError(0, u"fine", {}), Common::Success), 0);
}

}  // namespace
}  // namespace Kiv::Util
