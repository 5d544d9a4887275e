#include "common/safe_assert.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/backtrace.h"
#include "common/module_path.h"
#include "common/numbers.h"
#include "common/safe_close.h"
#include "common/scope_exit.h"
#include "common/split.h"
#include "common/trace.h"

namespace Common {
namespace {

using Mask = std::uint64_t;

constexpr Mask BREAK = 0x1;
constexpr Mask DEBUG = 0x2;
constexpr Mask LOG = 0x4;
constexpr Mask EVENT = 0x8;
constexpr Mask MSGBOX = 0x10;
constexpr Mask ABORT = 0x20;
constexpr Mask STACK = 0x40;
constexpr Mask ANY_OUTPUT = DEBUG | LOG | EVENT;
constexpr Mask DEFAULT_MASK = ANY_OUTPUT | STACK;
constexpr Mask OFF = ~Mask{0};

constexpr std::pair<std::string_view, Mask> WORDS[] = {{"break", BREAK}, {"debug", DEBUG},   {"log", LOG},
                                                       {"event", EVENT}, {"msgbox", MSGBOX}, {"abort", ABORT},
                                                       {"stack", STACK}};

constexpr std::size_t MAX_WORDS_SIZE = 127;
constexpr std::size_t ASSERTION_CAPACITY = 540;
constexpr std::size_t ERROR_REPORT_CAPACITY = 4096;
constexpr std::size_t STATUS_READ_SIZE = 1024;

/// `PrintBacktrace` and `SafeAssert`.
constexpr std::uint32_t OWN_FRAMES = 2;

// Not a Common::Mutex, which reports its own failures here.
constinit std::mutex logMutex;
constinit std::FILE* logStream = nullptr;

std::optional<Mask> ParseHexadecimalMask(const char* text) {
  if (!std::strstr(text, "0x") && !std::strstr(text, "0X"))
    return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text + std::strlen("0x"), &end, HEXADECIMAL);
  return *end == '\0' && value != 0 ? std::optional<Mask>(value) : std::nullopt;
}

Mask ParseWord(std::string_view word) {
  for (const auto& [known, bit] : WORDS) {
    if (word == known)
      return bit;
  }
  return word.empty() ? 0 : OFF;
}

Mask ParseMask(const char* text) {
  if (const std::optional<Mask> mask = ParseHexadecimalMask(text))
    return *mask;
  Mask mask = 0;
  for (auto words = std::string_view(text).substr(0, MAX_WORDS_SIZE); !words.empty();)
    mask |= ParseWord(TakeUntil(words, ' '));
  return mask;
}

std::FILE* OpenLogTarget() {
  const char* target = std::getenv("ZENTRIX_SAFE_ASSERT_LOGFILE");
  if (!target || std::strcmp(target, "stderr") == 0)
    return stderr;
  if (std::strcmp(target, "stdout") == 0)
    return stdout;
  std::FILE* file = std::fopen(target, "a");
  return file ? file : stderr;
}

Mask Configure() {
  const char* setting = std::getenv("ZENTRIX_SAFE_ASSERT");
  const bool configured = setting && *setting != '\0';
  const Mask mask = configured ? ParseMask(setting) : DEFAULT_MASK;

  const std::scoped_lock lock(logMutex);
  logStream = configured && mask != OFF && (mask & LOG) ? OpenLogTarget() : stderr;
  static const ScopeExit closeAtUnload(CloseAssertLog);
  return mask;
}

void WriteAssertLog(const char* text) {
  const std::scoped_lock lock(logMutex);
  if (logStream)
    std::fprintf(logStream, "%s\n", text);
}

void FlushAssertLog() {
  const std::scoped_lock lock(logMutex);
  if (logStream)
    std::fflush(logStream);
}

void TraceAssertionEvent(const char* text) {
  Trace(ASSERTION_TRACE_LEVEL, ASSERTION_TRACE_FACILITY, ASSERTION_TRACE_NUMBER, WidenAscii(text).get());
}

struct StackReport {
  Mask mask;
  std::string lines;
};

bool ReportFrame(std::uint32_t frame, const char* line, void* context) {
  auto& [mask, lines] = *static_cast<StackReport*>(context);
  if (frame < OWN_FRAMES)
    return true;
  if (mask & LOG)
    WriteAssertLog(line);
  if (mask & EVENT)
    lines.append(lines.empty() ? "" : "\n").append(line);
  return true;
}

}  // namespace

int AssertFailed(const char* expression, const char* file, int line) noexcept {
  char report[ASSERTION_CAPACITY];
  const int size =
      std::snprintf(report, sizeof report, "Assertion failed: %s, file %s, line %d", expression, file, line);
  return SafeAssert(expression, file, line, size < 0 ? nullptr : report);
}

void ReportUnexpectedError(int errnum, const char* file, unsigned line, const char* prefix) noexcept {
  std::string moduleName;
  try {
    moduleName = ModuleBaseName();
  } catch (const std::bad_alloc&) {
    // The report is worth making without the name.
  }

  char reason[ERROR_REPORT_CAPACITY];
  char report[ERROR_REPORT_CAPACITY];
  const int size =
      std::snprintf(report, sizeof report, "%s: %s:%u: %s%sUnexpected error: %s.", moduleName.c_str(), file, line,
                    prefix ? prefix : "", prefix ? ": " : "", ::strerror_r(errnum, reason, sizeof reason));
  SafeAssert(nullptr, file, static_cast<int>(line), size < 0 ? nullptr : report);
}

// Not inlined, so that the frames to skip are always the same two.
[[gnu::noinline]] int SafeAssert(const char* expression, const char*, int, const char* message) noexcept {
  static const Mask MASK = Configure();
  if (MASK == OFF)
    return 0;

  try {
    if (message && (MASK & LOG))
      WriteAssertLog(message);
    if (message && (MASK & EVENT))
      TraceAssertionEvent(message);

    if ((MASK & STACK) && (MASK & ANY_OUTPUT)) {
      StackReport stack{MASK, {}};
      PrintBacktrace({.onLine = ReportFrame, .context = &stack});
      if (MASK & EVENT)
        TraceAssertionEvent(stack.lines.c_str());
    }
  } catch (const std::bad_alloc&) {
    // What needs memory is left out; the trap and the abort below still happen.
  }

  const bool stopInDebugger = ((MASK & MSGBOX) && expression) || (MASK & BREAK);
  if (stopInDebugger && IsDebuggerAttached()) {
    FlushAssertLog();
    std::raise(SIGTRAP);
    return 0;
  }
  if (MASK & ABORT) {
    FlushAssertLog();
    std::abort();
  }
  return 1;
}

bool IsDebuggerAttached() noexcept {
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char status[STATUS_READ_SIZE + 1] = {};
  const ssize_t size = ::read(fd, status, STATUS_READ_SIZE);
  SafeClose(fd);

  constexpr std::string_view LABEL = "TracerPid:";
  const char* tracer = size > 0 ? std::strstr(status, LABEL.data()) : nullptr;
  return tracer && std::strtol(tracer + LABEL.size(), nullptr, DECIMAL) != 0;
}

void CloseAssertLog() noexcept {
  const std::scoped_lock lock(logMutex);
  // Not SafeFclose: a full disk is no programming error, and must not take the host down.
  if (logStream && logStream != stdout && logStream != stderr)
    std::fclose(std::exchange(logStream, nullptr));
}

}  // namespace Common
