#include "kiv/algorithms/copy.h"

#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "kiv/algorithms/assign.h"
#include "kiv/algorithms/equality.h"
#include "tests/kiv/samples.h"
#include "tests/support/allocations.h"

namespace Kiv::Util {
namespace {

using Testing::Tree;

TEST(CopyUnit, CopiesEverythingOrLeavesNothingBehind) {
  const Tree source = Testing::Composite();
  const Tree elements = Testing::Array();
  for (const Tree& unit : Testing::OneOfEachKind())
    AddUnitToArray(*elements, unit.Copy());
  // Added in place, so that the source does not depend on traits being copied.
  const Name name(std::string("a name too long to be stored within a string"));
  auto traitValue = Testing::Nil().Copy();
  AddFlagTrait(*traitValue, "nested", Testing::Factory());
  AddTrait(*source, name, traitValue, Testing::Factory());
  AddProperty(*source, name, elements.Copy(), Testing::Factory());

  for (std::int64_t nth = 1;; ++nth) {
    const Testing::AllocationCounter allocations;
    const Testing::AllocationFault fault(nth);
    try {
      EXPECT_TRUE(AreUnitsEqual(*CopyUnit(source, Testing::Factory()), source)) << nth;
    } catch (const std::bad_alloc&) {
      EXPECT_TRUE(fault.HasFired());
    }
    EXPECT_EQ(allocations.GetBalance(), 0) << nth;
    if (!fault.HasFired()) {
      EXPECT_GT(nth, KIND_COUNT);
      break;
    }
  }
}

TEST(CopyUnit, LeavesAUnitThatVisitsNothingToTheHolderThatWouldTakeIt) {
  const Testing::ForeignUnit bare([](View::UnitReader&) {});
  const Testing::ForeignUnit traited([](View::UnitReader&) {}, Testing::Nil().With("t"));
  const Testing::ForeignArray bareElements({&bare});
  const Testing::ForeignArray traitedElements({&traited});
  const Testing::ForeignUnit bareInArray([&](View::UnitReader& reader) { reader.Visit(bareElements); });
  const Testing::ForeignUnit traitedInArray([&](View::UnitReader& reader) { reader.Visit(traitedElements); });

  const Tree composite = Testing::Composite({{"b", 1}});
  const Tree array = Testing::Array({1});
  const struct {
    std::string site;
    std::function<void()> call;
  } cases[] = {
      {"array_value_holder:Insert", [&] { CopyUnit(bareInArray, Testing::Factory()); }},
      {"property_holder:PropertyHolder", [&] { AddProperty(*composite, "a", bare, Testing::Factory()); }},
      {"array_value_holder:Insert", [&] { Assign(*array, bareInArray, Testing::Factory()); }},
      // Those crashed once, for want of a unit to carry the traits.
      {"copy:CopyUnit", [&] { CopyUnit(traited, Testing::Factory()); }},
      {"copy:CopyUnit", [&] { CopyUnit(traitedInArray, Testing::Factory()); }},
  };
  for (const auto& [site, call] : cases)
    Testing::ExpectRaised(0xFA000B, site, call);
  EXPECT_EQ(composite, Testing::Composite({{"b", 1}}));
  EXPECT_FALSE(CopyUnit(bare, Testing::Factory()));
}

}  // namespace
}  // namespace Kiv::Util
