#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/logging_bind.h"
#include "tests/support/trace_log.h"

namespace {

class TraceLogKeeper final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_THAT(Testing::TakeAssertions(), testing::IsEmpty()) << "The test did not expect these assertion reports.";
    Testing::TakeTraces();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Reports go to the trace only, and without their stack.
  ::setenv("ZENTRIX_SAFE_ASSERT", "event", /*overwrite=*/1);
  Testing::StartTraceLog();
  const Logging::Bind bind;

  // A death test starts the program anew, so it also serves to try what is configured once.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TraceLogKeeper);
  return RUN_ALL_TESTS();
}
