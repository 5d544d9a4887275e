#include "kiv/access/unit_accumulator.h"

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "kiv/visitors.h"
#include "tests/kiv/samples.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Kiv::Util {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::Factory;
using Testing::Nil;
using Testing::Tree;

/// One call for each character: a digit adds that number, "~" nil and "?" true; "[" and "{" begin containers, a small
/// letter a property and a capital a trait; ";" ends.
void Play(UnitBuilder& builder, std::string_view script) {
  for (const char call : script) {
    if (Common::IsDigit(call))
      builder.Add(call - '0');
    else if (call == '~')
      builder.Add();
    else if (call == '?')
      builder.Add(true);
    else if (call == '[')
      builder.BeginArray();
    else if (call == '{')
      builder.BeginComposite();
    else if (call == ';')
      builder.End();
    else if (call >= 'a')
      builder.BeginProperty(Name(std::string(1, call)));
    else if (call != ' ')
      builder.BeginTrait(Name(std::string(1, call)));
  }
}

TEST(UnitAccumulator, BuildsAndReopens) {
  const std::pair<const char*, Tree> cases[] = {
      {"[1;2;;", Array({1, 2})},
      {"[[1;; {a2;;;", Array({Array({1}), Composite({{"a", 2}})})},
      {"1 T2; T2; T3; U{a4;;;", Tree(1).With("T", 2).With("T", 3).With("U", Composite({{"a", 4}}))},
      // Values without a place.
      {"[12;;;", Array({1})},
      {"{1{[;", Composite()},
      {"{a[1;; a2;;", Composite({{"a", Array({1})}})},
      // Reopened properties.
      {"{a1 T2;; a3;;", Composite({{"a", Tree(3).With("T", 2)}})},
      {"{a{b1;; a{c2;;;", Composite({{"a", Composite({{"b", 1}, {"c", 2}})}})},
      {"{a[1;2;3;; a[9;;;", Composite({{"a", Array({9, 2, 3})}})},
      {"{a[1;; a[8;9;;;", Composite({{"a", Array({8, 9})}})},
      {"{a[{b1;;; a[{c2;;;;", Composite({{"a", Array({Composite({{"b", 1}, {"c", 2}})})}})},
      // Nil gives way to anything.
      {"~;", Nil()},
      {"~1;", 1},
      {"{a~; a1;;", Composite({{"a", 1}})},
      {"{a~; a[1;2;;;", Composite({{"a", Array({1, 2})}})},
      {"{T~1;;", Composite({{"T", 1}})},
  };
  UnitAccumulator accumulator(Factory());
  for (const auto& [script, expected] : cases) {
    Play(accumulator, script);
    auto built = accumulator.Release();
    ASSERT_NE(built, nullptr) << script;
    EXPECT_EQ(Tree(std::move(built)), expected) << script;
  }
}

TEST(UnitAccumulator, MakesEachValueInItsOwnKind) {
  UnitAccumulator accumulator(Factory());
  for (const Tree& sample : Testing::OneOfEachKind()) {
    VisitValue(*sample, [&](const auto& value) {
      if constexpr (requires { value.Get(); }) {
        accumulator.Add(value.Get());
        accumulator.End();
        EXPECT_EQ(Tree(accumulator.Release()), sample);
      }
    });
  }
}

TEST(UnitAccumulator, ReleasesOnlyTheRootThatWasClosedLast) {
  UnitAccumulator accumulator(Factory());
  for (const char* script : {"1;;", "[1;"}) {
    Play(accumulator, script);
    EXPECT_EQ(accumulator.Release(), nullptr) << script;
  }
  accumulator.End();
  EXPECT_NE(accumulator.Release(), nullptr);
  EXPECT_EQ(accumulator.Release(), nullptr);
}

TEST(UnitAccumulator, RefusesWhatDoesNotFit) {
  const std::pair<const char*, Common::ErrorCode> cases[] = {
      {"a", ErrorCode::General},
      {"T", ErrorCode::General},
      {"{ab", ErrorCode::General},
      {"{aT", ErrorCode::General},
      {"[a", ErrorCode::TypeMismatch},
      {"{a;", ErrorCode::NullArgument},
      {"{T;", ErrorCode::NullArgument},
      {"{a1; a?", ErrorCode::AssignKindMismatch},
      {"{a1; a{", ErrorCode::AssignKindMismatch},
      {"{a1; a[", ErrorCode::AssignKindMismatch},
      {"{a{; a[", ErrorCode::AssignKindMismatch},
      {"{a[{;; a[[", ErrorCode::AssignKindMismatch},
      {"{a[~;; a[1", ErrorCode::AssignKindMismatch},
  };
  for (const auto& row : cases) {
    UnitAccumulator accumulator(Factory());
    EXPECT_EQ(Testing::ErrorThrownBy([&] { Play(accumulator, row.first); }).GetCode(), row.second) << row.first;
  }
}

TEST(UnitAccumulator, LeaksNothingWhenMemoryRunsOut) {
  for (std::int64_t nth = 1;; ++nth) {
    const Testing::AllocationCounter allocations;
    const Testing::AllocationFault fault(nth);
    bool failed = false;
    try {
      UnitAccumulator accumulator(Factory());
      Play(accumulator, "{a[1;; b~; T2; a[3;[[[[[[4;;;;;;;; b{c5;;;");
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    ASSERT_EQ(failed, fault.HasFired());
    ASSERT_EQ(allocations.GetBalance(), 0) << nth;
    if (!failed)
      break;
  }
}

TEST(UnitBuilderHandle, ChainsCallsOnOneSharedBuilder) {
  const UnitBuilderHandle handle = MakeUnitAccumulator(Factory());
  handle.BeginComposite().BeginTrait("Is").Add(u"Plan").End().End();
  EXPECT_EQ(Tree(handle.Release()), Composite().With("Is", u"Plan"));
}

}  // namespace
}  // namespace Kiv::Util
