#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Common {

inline constexpr std::uint32_t MAX_BACKTRACE_FRAMES = 32;

struct BacktraceParameters {
  std::uint32_t reserved = ~std::uint32_t{0};
  std::uint32_t maxFrames = MAX_BACKTRACE_FRAMES;
  /// Returns false to stop the walk.
  bool (*onLine)(std::uint32_t frame, const char* line, void* context) = nullptr;
  void* context = nullptr;
};

/// Hands a line for each frame of the calling thread to the callback; frame 0 is this function.
/// Returns the callback's last answer, and false when no frame could be captured.
bool PrintBacktrace(const BacktraceParameters& parameters);

/// Sets a text of `backtrace_symbols`, "module(function+offset) [address]", in columns and demangles the function.
std::string FormatBacktraceLine(std::string_view symbol);

}  // namespace Common
