#include "common/trace.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/logging_bind.h"
#include "tests/support/errors.h"
#include "tests/support/trace_log.h"

namespace Common {
namespace {

using testing::ElementsAre;

/// Notes the levels that reach it, and then throws.
class UnrulySink final : public TraceLogic {
 public:
  void Trace(void*, int level, std::uint32_t, std::uint32_t, const char16_t*) override { Note(level); }
  void TraceEx(void*, int level, std::uint32_t, std::uint32_t, const char16_t*, std::uint64_t, std::uint32_t) override {
    Note(level);
  }
  void TraceError(void*, int level, const Error&) override { Note(level); }
  bool WantsAllLevels() const override { return false; }

  std::vector<int> levels;

 private:
  void Note(int level) {
    levels.push_back(level);
    throw std::runtime_error("the log is broken");
  }
};

TEST(Trace, ReachesTheHostOnceAtEveryLevelWithNarrowedIds) {
  const Logging::Bind secondBind;
  Trace(0, 0x12345, 0x6789A, u"text");
  TraceError(1, Testing::MakeError(7));

  const auto records = Testing::TakeTraces();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_THAT(records[0], testing::FieldsAre(0, 0x2345, 0x789A, "text", Success));
  EXPECT_THAT(records[1], testing::FieldsAre(1, 0, 0, "", Testing::MakeError(7)));
}

TEST(Trace, GivesAnOrdinarySinkWhatPassesTheThreshold) {
  UnrulySink sink;
  InstallTraceLogic(&sink);
  InstallTraceLogic(&sink);
  Trace(1, 0, 0, u"");
  Trace(2, 0, 0, u"");
  SetTraceThreshold(0x80000000);
  TraceError(-7, Success);
  SetTraceThreshold(2);
  RemoveTraceLogic(&sink);
  Trace(9, 0, 0, u"");

  EXPECT_THAT(sink.levels, ElementsAre(2, -7));
  EXPECT_EQ(Testing::TakeTraces().size(), 4U);
}

// For the thread sanitizer.
TEST(Trace, GoesOnWhileAnotherThreadSetsTheThreshold) {
  UnrulySink sink;
  InstallTraceLogic(&sink);
  const std::jthread host(SetTraceThreshold, 2);
  Trace(2, 0, 0, u"");
  RemoveTraceLogic(&sink);
  EXPECT_THAT(sink.levels, ElementsAre(2));
}

}  // namespace
}  // namespace Common
