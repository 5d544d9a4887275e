#include "kiv/algorithms/assign.h"

#include <gtest/gtest.h>

#include "kiv/access/path_utils.h"
#include "kiv/error_codes.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Kiv {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::Factory;
using Testing::Nil;
using Testing::Tree;

TEST(Assign, WritesValuesAndKeepsTheShapeAndTraitsOfTheTarget) {
  const struct {
    Tree target, source, result;
  } cases[] = {
      {Nil(), Nil(), Nil()},
      {Tree(3U).With("a", 1).With("b"), Tree(7U).With("a", 1), Tree(7U).With("a", 1).With("b")},
      {Array({9}).With("a"), Array({Tree(u"x").With("b"), 2}), Array({Tree(u"x").With("b"), 2}).With("a")},
      {Array({9}), Array(), Array()},
      {Composite({{"a", Array({0})}, {"b", u"y"}, {"c", true}}), Composite({{"a", Array({1, 2})}, {"b", u"x"}}),
       Composite({{"a", Array({1, 2})}, {"b", u"x"}, {"c", true}})},
  };
  for (const auto& [target, source, result] : cases) {
    Assign(*target, source, Factory());
    EXPECT_EQ(target, result);
  }
}

TEST(Assign, SetsNestedValuesInPlace) {
  const Tree target = Composite({{"a", Composite({{"b", 1}})}});
  const Tree source = Composite({{"a", Composite({{"b", 2}})}});
  const Testing::AllocationCounter allocations;
  Assign(*target, source, Factory());
  EXPECT_EQ(allocations.GetCount(), 0);
  EXPECT_EQ(target, source);
}

TEST(Assign, WritesNothingWhenAnyPairDoesNotFit) {
  const struct {
    Tree target, source;
    Common::ErrorCode code;
    const char* function;
  } cases[] = {
      {1U, 1, ErrorCode::AssignKindMismatch, "Apply"},
      {Nil(), u"x", ErrorCode::AssignKindMismatch, "Apply"},
      {Array(), Composite(), ErrorCode::AssignKindMismatch, "Apply"},
      {Tree(1).With("t", 1), Tree(2U).With("t", 2), ErrorCode::AssignTraitMismatch, "EnsureUnitsCanBeAssigned"},
      {Composite(), Composite({{"p", 1}}), ErrorCode::AssignPropertyMissing, "Process"},
  };
  for (const auto& row : cases) {
    const Tree before = Composite({{"a", 1}, {"z", row.target}});
    const Tree target = before;
    const Common::Error error = Testing::ErrorThrownBy<ModuleError>([&] {
      Assign(*target, Composite({{"a", 2}, {"z", row.source}}), Factory());
    });
    EXPECT_EQ(error.GetCode(), row.code);
    EXPECT_STREQ(error.GetLocation().function, row.function);
    EXPECT_EQ(error.GetNumberArgument("TraceLevel"), 1U);
    EXPECT_EQ(target, before);
  }
}

TEST(Assign, LosesNothingWhenOneUnitLiesInTheOther) {
  const Tree inner = Composite({{"a", Array({1})}, {"b", 2}});
  const struct {
    Tree tree;
    const char16_t *target, *source;
    Tree result;
  } cases[] = {
      {Array({1, 2}), u"", u"", Array({1, 2})},
      {Array({Array({1, 2}), 3}), u"", u".0", Array({1, 2})},
      {Array({Nil().With("t", Array({1, 2}))}), u"", u".0^t", Array({1, 2})},
      {Composite({{"a", Array({inner})}, {"b", 0}}), u"", u".a.0", inner},
      {Array({Array({1}), 2}), u".0", u"", Array({Array({Array({1}), 2}), 2})},
  };
  for (const auto& [tree, target, source, result] : cases) {
    Assign(*Util::FindUnitByPath(target, &*tree), *Util::FindConstUnitByPath(source, &*tree), Factory());
    EXPECT_EQ(tree, result);
  }
}

}  // namespace
}  // namespace Kiv
