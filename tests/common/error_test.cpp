/*
 * Checks the error value, whose code, site, message, arguments and cause lie in a record that
 * copies share, while plain success has none. Attaching a cause yields a changed copy, so other
 * holders keep the chain they had. The allocation helpers show how much memory this takes, that it
 * is given back, and what is left of an error when there is none. CodesOf lists a chain from the
 * outermost error inwards.
 */
#include "common/error.h"

#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/error_codes.h"
#include "common/error_info.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"

namespace Common {
namespace {

using Testing::CodesOf;
using testing::ElementsAre;
using Testing::MakeError;

// The line tag is the number of the source file plus the line: 1000 + 12 = 1012.
constexpr ErrorLocation SITE = SourceFile{"some/file", 1000}.At("Function", 12);

TEST(Error, HasFailedOnlyWithACodeThatIsNotZero) {
  for (const Error& error : {Error(0, SITE), Error(0, "text", SITE), Error(0, u"text", SITE), Success}) {
    EXPECT_EQ(error.GetInfo(), nullptr);
    EXPECT_EQ(error.GetMessage(), u"");
    EXPECT_EQ(error.GetLocation().LineTag, 0U);
    EXPECT_EQ(error.GetSubError(), Success);
  }

  // Unlike the plain successes above, this one has a record and keeps its text, but code 0 still
  // does not count as failed.
  const Error recordOfSuccess = MakeTraceLevelError(0, u"text", SITE);
  EXPECT_EQ(recordOfSuccess.GetMessage(), u"text");
  EXPECT_FALSE(recordOfSuccess.Failed());
  EXPECT_NO_THROW(ThrowIfFailed(recordOfSuccess));
  EXPECT_EQ(Testing::ErrorThrownBy([] { ThrowIfFailed(MakeError(7)); }), Error(7, SITE));
}

TEST(Error, KeepsItsSiteAndACopyOfItsTextInOneAllocation) {
  String text = u"a text that will not stay";
  // Counting starts after the text has been allocated, so the one allocation is that of the error.
  const Testing::AllocationCounter allocations;
  const Error error(1, text, SITE);
  EXPECT_EQ(allocations.GetCount(), 1);

  // Changing the source shows that the error holds a copy.
  text.front() = u'?';
  EXPECT_EQ(error.GetMessage(), u"a text that will not stay");
  EXPECT_EQ(error.GetLocation().LineTag, 1012U);
  // The byte E9 becomes the unit 00E9; it is not decoded as UTF-8.
  EXPECT_EQ(Error(1, "caf\xE9", SITE).GetMessage(), u"caf\xE9");
  EXPECT_EQ(Error(1, static_cast<const char*>(nullptr), SITE).GetMessage(), u"");
  EXPECT_EQ(Error(1, static_cast<const char16_t*>(nullptr), SITE).GetMessage(), u"");
}

TEST(Error, RefersToATextOfTheBundle) {
  const char16_t* text = GetText(TEXT_EMPTY_LOCATION);
  const Error referring(1, text, SITE);
  EXPECT_EQ(referring.GetMessage(), text);
  EXPECT_EQ(referring.GetInfo()->blockSize, sizeof(TextErrorInfo));
  // The same text at another address is not recognized as part of the bundle, so it is copied and
  // the block grows.
  EXPECT_GT(Error(1, String(text), SITE).GetInfo()->blockSize, sizeof(TextErrorInfo));
}

TEST(Error, AnswersItsArgumentsByExactNameAndType) {
  const Error error = MakeTraceLevelError(1, u"text", SITE);
  EXPECT_STREQ(error.GetArgumentNames(), "TraceLevel,$module");
  EXPECT_EQ(error.GetNumberArgument("TraceLevel"), 1U);
  EXPECT_THAT(error.GetStringArgument("$module"), testing::StartsWith("common_tests_lnx64_"));
  // Another case, a longer name and an argument of another type answer 0, just as a missing
  // argument would.
  for (const char* other : {"tracelevel", "TraceLevels", "$module"})
    EXPECT_EQ(error.GetNumberArgument(other), 0U);
  EXPECT_EQ(error.GetStringArgument("TraceLevel"), nullptr);
  EXPECT_EQ(error.GetWideStringArgument("$module"), nullptr);
}

TEST(Error, SetSubErrorLeavesOtherHoldersAlone) {
  Error error = WithCause(Error(1, u"outer", SITE), MakeError(2));
  // Shares the record with error, so the next call must not write into it.
  const Error other = error;

  error.SetSubError(MakeError(3));
  EXPECT_THAT(CodesOf(error), ElementsAre(1, 3));
  EXPECT_EQ(error.GetMessage(), u"outer");
  EXPECT_THAT(CodesOf(other), ElementsAre(1, 2));

  // The old record becomes the cause of a new one. Linking the record to itself would make an
  // endless chain.
  error.SetSubError(error);
  EXPECT_THAT(CodesOf(error), ElementsAre(1, 1, 3));
  EXPECT_TRUE(error.HasCodeInChain(3));
  EXPECT_FALSE(error.HasCodeInChain(2));

  // Success as the cause removes the chain below, and success as the outer error gives way to the
  // cause.
  EXPECT_THAT(CodesOf(WithCause(error, Success)), ElementsAre(1));
  EXPECT_THAT(CodesOf(WithCause(Success, other)), ElementsAre(1, 2));
}

TEST(Error, SurvivesRunningOutOfMemory) {
  const auto withoutMemory = [](auto make) {
    const Testing::AllocationFault fault(1);
    return make();
  };
  const Error shared = MakeError(1);
  const Error cause = MakeError(2);

  const Error outOfMemory = withoutMemory([] { return Error(1, u"text", SITE); });
  EXPECT_THAT(CodesOf(outOfMemory), ElementsAre(0xFFF2));
  // With no memory for the changed copy, the error comes back as it was and the cause is lost.
  EXPECT_THAT(CodesOf(withoutMemory([&] { return WithCause(shared, cause); })), ElementsAre(1));

  // The out-of-memory record is shared by the whole process, so attaching a cause must copy it;
  // the next line checks that it stayed untouched.
  EXPECT_THAT(CodesOf(WithCause(outOfMemory, cause)), ElementsAre(0xFFF2, 2));
  EXPECT_EQ(Error::GetOutOfMemoryInfo()->cause, nullptr);
}

TEST(Error, ReleasesALongChainInConstantStack) {
  // Stays in use at the end of the long chain, so the release has to stop when it gets here.
  const Error held = WithCause(MakeError(2), MakeError(3));
  const Testing::AllocationCounter allocations;
  Error chain = held;
  for (int i = 0; i < 500'000; ++i)
    chain = WithCause(Error(1, SITE), chain);

  // Frees 500,000 links at once. One nested call for each link would overflow the stack.
  chain = Success;
  EXPECT_EQ(allocations.GetBalance(), 0);
  EXPECT_THAT(CodesOf(held), ElementsAre(2, 3));
}

TEST(Error, IsCopiedAndClonedOnSeveralThreadsAtOnce) {
  const Error shared = MakeError(1);
  std::vector<std::jthread> threads;
  for (ErrorCode cause = 2; cause < 6; ++cause) {
    // The cause is captured by value, since the loop changes it while the threads run.
    threads.emplace_back([&shared, cause] {
      for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(WithCause(shared, MakeError(cause)).GetSubError().GetCode(), cause);
    });
  }
  // Destroying the threads joins them, so the check below runs alone.
  threads.clear();
  EXPECT_THAT(CodesOf(shared), ElementsAre(1));
}

}  // namespace
}  // namespace Common
