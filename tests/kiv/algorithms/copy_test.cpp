#include "kiv/algorithms/copy.h"

#include <cstdint>
#include <new>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Kiv::Util
