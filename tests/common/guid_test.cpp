/*
 * Checks that GUID texts are read in several spellings but written in one, and that a failed
 * reading changes nothing.
 */
#include "common/guid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/trace_log.h"

namespace Common {
namespace {

constexpr const char* TEXT = "89ABCDEF-0001-00AB-0011-223344556677";

TEST(Guid, ReadsLenientlyAndWritesOneForm) {
  // Lower case, a leading blank, short groups and a 0x are accepted: 1 is read as 0001 and 0xAB as
  // 00AB.
  for (const char* text : {TEXT, "89abcdef-0001-00ab-0011-223344556677}", " 89ABCDEF-1-0xAB-0011-223344556677"}) {
    const Guid guid(text);
    EXPECT_EQ(guid.data1, 0x89ABCDEF);
    EXPECT_EQ(Guid::ToString(guid), TEXT);
  }
  EXPECT_EQ(Guid::ToString(nullptr, Guid(TEXT)), nullptr);
}

TEST(Guid, IsLeftAloneByATextThatDoesNotParse) {
  const char* const texts[] = {"", "{89ABCDEF-0001-00AB-0011-223344556677}", "11111111-2222-3333-4444", nullptr};
  for (const char* text : texts) {
    Guid guid(TEXT);
    EXPECT_FALSE(Guid::FromString(guid, text));
    EXPECT_EQ(guid, Guid(TEXT));
  }
  // The null text raises the assertion; the other three fail silently.
  EXPECT_THAT(Testing::TakeAssertions(), testing::ElementsAre("Assertion failed: t, file core/common/guid, line 88"));
  EXPECT_EQ(Guid("11111111-2222-3333-4444"), Guid());
}

}  // namespace
}  // namespace Common
