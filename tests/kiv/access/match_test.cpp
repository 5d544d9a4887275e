#include "kiv/access/match.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/kiv/samples.h"
#include "tests/support/units.h"

namespace Kiv {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::Nil;
using Testing::Tree;

struct Row {
  Tree pattern;
  std::vector<Tree> matching;
  std::vector<Tree> others;
};

void Check(const std::vector<Row>& rows) {
  for (const auto& [pattern, matching, others] : rows) {
    SCOPED_TRACE(testing::PrintToString(pattern));
    for (const Tree& source : matching)
      EXPECT_TRUE(MatchUnit(source, pattern)) << testing::PrintToString(source);
    for (const Tree& source : others)
      EXPECT_FALSE(MatchUnit(source, pattern)) << testing::PrintToString(source);
  }
}

Tree Number(const char* test, const Tree& value) { return Tree(0).With(test, value); }
Tree Text(const char* test, const Tree& value) { return Tree(u"").With(test, value); }
Tree Range(const Tree& from, const Tree& to) { return Composite({{"From", from}, {"To", to}}); }
Tree Marked(const Tree& unit) { return unit.With("Mark"); }

TEST(MatchUnit, ComparesKindsValuesAndProperties) {
  Check({
      {Nil(), {Nil(), 1, Array(), Composite({{"a", 1}})}, {}},
      {Nil().With("AnyValue"), {Nil()}, {1}},
      {5, {5, Marked(5)}, {6, 5U}},
      {Array({1, 2}), {Array({1, 2})}, {Array({1}), Array({2, 1})}},
      {Composite(), {Composite({{"a", 1}})}, {Array()}},
      {Composite({{"a", Number("Less", 5)}, {"b", Nil()}}).With("Is", u"T"),
       {Composite({{"a", 4}, {"b", u"any"}, {"c", 1}}).With("Is", u"T")},
       {Composite({{"a", 4}, {"b", 1}}), Composite({{"a", 5}, {"b", 1}}).With("Is", u"T"),
        Composite({{"a", 4}}).With("Is", u"T")}},
      {Number("Greater", 1).With("Less", 3), {2}, {1, 3}},
  });
}

TEST(MatchUnit, TestsValuesAndTheirOrder) {
  Check({
      {Number("AnyValue", Nil()), {7}, {7U}},
      {Number("EqualValue", 5), {5, Marked(5)}, {0}},
      {Number("Less", 5), {4}, {5, 6}},
      {Number("LessEqual", 5), {4, 5}, {6, Marked(5)}},
      {Number("Greater", 5), {6, Marked(5)}, {4, 5}},
      {Number("GreaterEqual", 5), {5, 6}, {4}},
      {Number("Less", 5LL), {}, {4}},
      {Number("LessEqual", 5LL), {}, {4}},
      {Number("Greater", 5U), {}, {6}},
      {Number("GreaterEqual", 5U), {}, {6}},
      {Number("Between", Range(1, 5)), {1, 3, 5}, {0, 6}},
      {Number("Between", Range(1U, 5U)), {}, {3}},
      {Number("Not", 5), {4}, {5}},
      {Number("Not", Nil()), {}, {0}},
      {Number("Or", Array({1, Number("Greater", 5)})), {1, 6}, {2}},
      {Number("Or", Array()), {1}, {}},
      {Number("Or", 5), {1}, {}},
  });
}

TEST(MatchUnit, TestsArraysAndTexts) {
  Check({
      {Number("In", Array({1, 2})), {2}, {3, Marked(2)}},
      {Number("ValueIn", Array({1, 2})), {2, Marked(2)}, {3}},
      {Array().With("IncludedInArray", 2), {Array({1, 2})}, {Array({1, Marked(2)})}},
      {Array().With("ValueIncludedInArray", 2), {Array({1, Marked(2)})}, {Array({1})}},
      {Array().With("HasIntersection", Array({1, 2})), {Array({Marked(2), 3})}, {Array({3}), Array()}},
      {Text("DirectRelative", u"abc"), {u"abc", u"abcd"}, {u"ab", u"xabc"}},
      {Number("DirectRelative", u""), {}, {1}},
      {Text("Like", u"%b_"), {u"abc"}, {u"abcd", u"aBc"}},
      {Array().With("Like", u"a%"),
       {Array({1, u"ab", u"x"}).With("Searchable")},
       {Array({u"ab"}), Array({1, u"x"}).With("Searchable")}},
  });
}

TEST(MatchUnit, TestsTheTraitsOfDescribedObjects) {
  for (const char* name : {"Is", "PrimaryKey", "ForeignKey", "Source"})
    Check({{Number(name, 1), {Tree(9).With(name, 1)}, {9, Tree(9).With(name, 2), Tree(9).With("Other", 1)}}});
  Check({{Number("Source", Nil().With("AnyValue")), {Tree(9).With("Source", 2)}, {9}}});
}

TEST(MatchUnit, RaisesForAFaultyPatternOnlyWhenItGetsThere) {
  const auto expectInvalid = [](const std::string& function, const Tree& source, const Tree& pattern) {
    return Testing::ExpectRaised(ErrorCode::InvalidPattern, "match:" + function, [&] { MatchUnit(source, pattern); });
  };
  EXPECT_FALSE(MatchUnit(Tree(1), Number("Less", 0).With("Unreached")));
  EXPECT_EQ(expectInvalid("GetPatternByName", 1, Number("Less", 0).With("Bogus")), u"There is no pattern 'Bogus'.");
  expectInvalid("ValidateBetweenPattern", 1, Number("Between", Range(1, 5U)));
  expectInvalid("DirectRelativePattern", 1, Number("DirectRelative", 1));
  expectInvalid("ValidateLikePattern", 1, Number("Like", 1));
  expectInvalid("HasIntersectionPattern", 1, Number("HasIntersection", Array()));
  expectInvalid("HasIntersectionPattern", Array(), Array().With("HasIntersection", 1));
  Testing::ExpectRaised(ErrorCode::InvalidUnit, "const_data_accessor:EnsureUnitIsValid", [] {
    MatchUnit(Tree(1), Number("Between", Composite({{"To", 5}})));
  });
}

}  // namespace
}  // namespace Kiv
