/*
 * Checks how a failed assertion is reported: where the text goes, whether a backtrace follows, and
 * whether the process goes on, stops at a trap or aborts. Two environment variables decide this,
 * so those cases run in a child process, whose exit status and output are then judged. The other
 * tests stay in the process and compare recorded trace events or a formatted backtrace line.
 */
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/backtrace.h"
#include "common/safe_assert.h"
#include "tests/support/allocations.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/trace_log.h"

namespace Common {
namespace {

using testing::ExitedWithCode;
using testing::KilledBySignal;

const std::string REPORT = "Assertion failed: a == b, file some/file, line 12\n";
// One or more lines that end in an address such as [0x1f], as a regular expression to append to
// REPORT.
const std::string STACK = "([^\n]+\\[0x[0-9a-f]+\\]\n)+";

// A null value removes the variable, so that a setting from the calling shell does not leak into a
// case.
void SetVariable(const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); }

/// The handler reads its settings once, so this is for a process of its own.
int Report(const char* mode, const char* logFile = nullptr) {
  SetVariable("ZENTRIX_SAFE_ASSERT", mode);
  SetVariable("ZENTRIX_SAFE_ASSERT_LOGFILE", logFile);
  return AssertFailed("a == b", "some/file", 12);
}

TEST(SafeAssertDeathTest, DoesWhatTheEnvironmentSays) {
  // The outcome is what the child writes to stderr. An empty mode acts like an unset one and
  // reports there even though the log file says stdout. A log that cannot be opened falls back to
  // stderr. A mode with an unknown word, a comma or a malformed number answers 0 and leaves no
  // event, even if it also says abort.
  const struct {
    const char* mode;
    const char* logFile;
    std::string outcome;
  } cases[] = {{nullptr, nullptr, REPORT + STACK + "answer 1, 2 events"},
               {"", "stdout", REPORT + STACK + "answer 1, 2 events"},
               {"  log   stack ", "stderr", REPORT + STACK + "answer 1, 0 events"},
               {"log", "stdout", "answer 1, 0 events"},
               {"log", "/no/such/folder/log", REPORT + "answer 1, 0 events"},
               {"0X0c", nullptr, REPORT + "answer 1, 1 events"},
               {"stack break msgbox", nullptr, "answer 1, 0 events"},
               {"log,stack", nullptr, "answer 0, 0 events"},
               {"nonsense abort", nullptr, "answer 0, 0 events"},
               {"0x0", nullptr, "answer 0, 0 events"},
               {"0x24z", nullptr, "answer 0, 0 events"},
               {"0x", nullptr, "answer 0, 0 events"}};
  for (const auto& row : cases) {
    const auto run = [&] {
      // The report has to come before the count, which takes the events that it left.
      const int answer = Report(row.mode, row.logFile);
      std::fprintf(stderr, "answer %d, %zu events", answer, Testing::TakeAssertions().size());
      std::exit(0);
    };
    // MatchesRegex wants the whole output to match, so an unexpected extra line fails the row.
    EXPECT_EXIT(run(), ExitedWithCode(0), testing::MatchesRegex(row.outcome));
  }
}

TEST(SafeAssertDeathTest, FlushesTheLogBeforeItAborts) {
  // A stream that is opened by name is buffered, whatever lies behind it.
  EXPECT_EXIT(Report("0x24", "/dev/stderr"), KilledBySignal(SIGABRT), REPORT);
  // The empty pattern accepts any output; this line checks the signal alone.
  EXPECT_EXIT(Report("msgbox abort"), KilledBySignal(SIGABRT), "");
}

TEST(SafeAssertDeathTest, OutlivesALogThatCannotBeClosed) {
  const auto run = [] {
    // /dev/full can be opened, but a write that reaches it fails, which for a buffered stream may
    // show only when it is flushed or closed.
    Report("log", "/dev/full");
    CloseAssertLog();
    // An assertion after the log has been closed still answers 1 and writes nothing to stderr.
    std::exit(AssertFailed("late", "some/file", 1));
  };
  EXPECT_EXIT(run(), ExitedWithCode(1), testing::IsEmpty());
}

TEST(SafeAssertDeathTest, LooksForADebuggerWithoutMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizers' allocators do not answer null.";
#endif
  const std::pair<const char*, std::string> cases[] = {{"break", ""}, {"log stack msgbox", REPORT}};
  for (const auto& [mode, output] : cases) {
    const auto reportWithoutMemory = [&, mode = mode] {
      // Report is not used here, because the memory has to run out between setting the variables,
      // which allocates, and the assertion.
      SetVariable("ZENTRIX_SAFE_ASSERT", mode);
      SetVariable("ZENTRIX_SAFE_ASSERT_LOGFILE", nullptr);
      Testing::ExhaustMemory();
      ::_exit(AssertFailed("a == b", "some/file", 12));
    };
    EXPECT_EXIT(reportWithoutMemory(), ExitedWithCode(1), testing::Eq(output)) << mode;
  }
}

/// Plays the debugger to a child that reports; true when the child stopped at a trap with its report on the disk.
bool StopsWithItsReportWritten() {
  const Testing::TemporaryFolder folder;
  // The earlier line must still be there at the end, which shows that the log is appended to and
  // not cut.
  const std::string log = folder.Write("log", "earlier\n");
  const pid_t child = ::fork();
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::_exit(Report("log break", log.c_str()));
  }

  // For a traced child waitpid also returns when it stops, so the status tells a trap from an
  // exit.
  int status = 0;
  ::waitpid(child, &status, 0);
  // Read while the child is stopped and before it is killed: a report still in its buffer would be
  // missing here.
  std::ifstream file(log);
  const std::string content(std::istreambuf_iterator<char>(file), {});
  ::kill(child, SIGKILL);
  return WIFSTOPPED(status) && WSTOPSIG(status) == SIGTRAP && content == "earlier\n" + REPORT;
}

TEST(SafeAssertDeathTest, FlushesTheLogAndStopsInADebugger) {
  EXPECT_EXIT(std::exit(StopsWithItsReportWritten() ? 0 : 1), ExitedWithCode(0), "");
}

TEST(SafeAssert, CutsALongReportAndNamesTheModuleInASystemError) {
  // The expression alone has 1000 characters, but the event ends after 539.
  AssertFailed(std::string(1000, 'x').c_str(), "some/file", 12);
  ReportUnexpectedError(ENOENT, "some/file", 12, "open");
  // Without a function name the "open: " part is left out.
  ReportUnexpectedError(ENOENT, "some/file", 12, nullptr);
  EXPECT_THAT(Testing::TakeAssertions(),
              testing::ElementsAre(testing::SizeIs(539),
                                   "common_tests: some/file:12: open: Unexpected error: No such file or directory.",
                                   "common_tests: some/file:12: Unexpected error: No such file or directory."));
}

TEST(FormatBacktraceLine, FindsTheOffsetOnlyBetweenTheParentheses) {
  // Builds the expected line: the module is padded to 30 characters, the function to 40 and the
  // offset to 6.
  const auto columns = [](const char* module, const char* function, char plus, const char* offset) {
    char line[128];
    std::snprintf(line, sizeof line, "%-30s ( %-40s  %c %-6s)  [0x1]", module, function, plus, offset);
    return std::string(line);
  };
  // The module name has plus signs of its own, so the offset must be sought after the opening
  // parenthesis.
  EXPECT_EQ(FormatBacktraceLine("./c++/host(_ZN1A1BEv+0x1f) [0x1]"), columns("./c++/host", "A::B()", '+', "0x1f"));
  // Taken as a mangled type, f would read as float; a function of that name has to keep it.
  EXPECT_EQ(FormatBacktraceLine("./host(f+0x1f) [0x1]"), columns("./host", "f", '+', "0x1f"));
  EXPECT_EQ(FormatBacktraceLine("./c++/host() [0x1]"), columns("./c++/host", "", ' ', ""));
  // With the parentheses in the wrong order the line is kept whole and padded: 9 characters and 31
  // blanks make 40.
  EXPECT_EQ(FormatBacktraceLine(")+( [0x1]"), ")+( [0x1]" + std::string(31, ' '));
}

}  // namespace
}  // namespace Common
