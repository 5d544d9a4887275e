/*
 * Tests scopes that end an object, or put back a context, when they are destroyed, using a
 * serializer that fills the fixture's `output`. A destructor returns no error, so failures are
 * read from the trace log through `TakeTracedCodes`. Inner blocks make the scopes end before the
 * expectations look.
 */
#include "serialization/scopes.h"

#include <optional>

#include <gtest/gtest.h>

#include "common/error_codes.h"
#include "kiv/algorithms/utils.h"
#include "kiv/error_codes.h"
#include "kiv/memory/in_memory_unit_factory.h"
#include "serialization/kiv_serializer.h"
#include "tests/support/allocations.h"
#include "tests/support/trace_log.h"

namespace Serialization {
namespace {

using Codes = std::vector<Common::ErrorCode>;

Codes TakeTracedCodes() {
  Codes codes;
  for (const Testing::TraceRecord& record : Testing::TakeTraces()) {
    EXPECT_EQ(record.level, 4);
    codes.push_back(record.error.GetCode());
  }
  return codes;
}

class Scopes : public testing::Test {
 protected:
  std::unique_ptr<Kiv::Construction::Unit> output;
  const std::unique_ptr<Serializer> serializer = CreateKIVSerializer(Kiv::DefaultUnitFactory(), &output);
};

TEST_F(Scopes, AnObjectEndsOnceWhetherOrNotItIsEndedEarly) {
  {
    const ObjectScope outer(*serializer, MetaInfo("outer"));
    ObjectScope(*serializer, MetaInfo("inner")).End();
    EXPECT_EQ(output, nullptr);
  }
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(Kiv::Util::HasProperty(*output, "inner"));
  EXPECT_EQ(TakeTracedCodes(), Codes{});
}

TEST_F(Scopes, AFailedEndIsTracedAndTheOuterScopeStillEnds) {
  {
    const ObjectScope outer(*serializer, MetaInfo("outer"));
    // Declared last, so destroyed first: its code leads the list, and the second code comes from
    // the outer end.
    const ObjectScope withoutMark(*serializer, MetaInfo(Names::RAW_PTR));
  }
  EXPECT_EQ(TakeTracedCodes(), (Codes{Kiv::ErrorCode::NullArgument, Kiv::ErrorCode::UnexpectedNode}));
}

TEST_F(Scopes, AnEndWithoutMemoryIsTracedToo) {
  std::optional<ObjectScope> scope(std::in_place, *serializer, MetaInfo("object"));
  {
    // Set once the object is open, so that allocation 1 is the first one made while ending it. The
    // block lifts the fault before the codes are collected, which allocates.
    const Testing::AllocationFault fault(1);
    scope.reset();
  }
  EXPECT_EQ(TakeTracedCodes(), Codes{Common::ERROR_OUT_OF_MEMORY});
  EXPECT_EQ(output, nullptr);
}

TEST_F(Scopes, AContextGuardRestoresOnlyWhatItReplaced) {
  int first = 0;
  int second = 0;
  {
    // Outlives `replacing`; if it put back the null it had found, `first` would be lost.
    const ContextGuard idle(*serializer);
    EXPECT_EQ(serializer->GetContext(), nullptr);
    serializer->SetContext(&first);
    const ContextGuard replacing(*serializer, &second);
    EXPECT_EQ(serializer->GetContext(), &second);
  }
  EXPECT_EQ(serializer->GetContext(), &first);
}

}  // namespace
}  // namespace Serialization
