#pragma once

/// Reports of broken contracts. By default a report and its stack go to standard error and to the trace, and the
/// program goes on. The environment, read at the first report, can change that:
///
/// - `ZENTRIX_SAFE_ASSERT`: a hexadecimal mask, or words between blanks: "break" (0x1), "debug" (0x2), "log" (0x4),
///   "event" (0x8), "msgbox" (0x10), "abort" (0x20), "stack" (0x40). Any other word switches reporting off.
/// - `ZENTRIX_SAFE_ASSERT_LOGFILE`, when the former asks for "log": "stdout", "stderr" or a file to append to.
///
/// Any thread may report. Whatever fails on the way only makes the report shorter.

#include <cstdint>

namespace Common {

/// How a report appears in the trace.
inline constexpr int ASSERTION_TRACE_LEVEL = 5;
inline constexpr std::uint32_t ASSERTION_TRACE_FACILITY = 0;
inline constexpr std::uint32_t ASSERTION_TRACE_NUMBER = 27;

/// Reports that `expression` did not hold. Returns what `SafeAssert` returns.
int AssertFailed(const char* expression, const char* file, int line) noexcept;

/// Reports a system error that should not have happened. The prefix may be null.
void ReportUnexpectedError(int errnum, const char* file, unsigned line, const char* prefix) noexcept;

/// Reports the message, which may be null; `expression` is null unless this is an assertion.
/// Returns 0 when reporting is off or a debugger was stopped in, and 1 otherwise.
int SafeAssert(const char* expression, const char* file, int line, const char* message) noexcept;

bool IsDebuggerAttached() noexcept;

/// Closes the log file, as unloading does. Later reports leave the log out.
void CloseAssertLog() noexcept;

}  // namespace Common
