#include "common/backtrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Common {
namespace {

constexpr std::size_t MAX_LINE_SIZE = 4095;
constexpr std::size_t MODULE_WIDTH = 30;
constexpr std::size_t FUNCTION_WIDTH = 40;
constexpr std::size_t OFFSET_WIDTH = 6;

struct Free {
  void operator()(void* block) const { std::free(block); }
};

std::string Pad(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(std::max(text.size(), width), ' ');
  return padded;
}

std::string Demangle(const std::string& name) {
  // The demangler also reads bare type names, which would turn a C function called "f" into "float".
  if (!name.starts_with("_Z"))
    return name;
  const std::unique_ptr<char, Free> demangled(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, nullptr));
  return demangled ? demangled.get() : name;
}

std::string SetInColumns(std::string_view symbol) {
  constexpr std::size_t NONE = std::string_view::npos;
  const std::size_t open = symbol.rfind('(');
  const std::size_t close = symbol.rfind(')');
  if (open == NONE || close == NONE || close < open)
    return Pad(symbol, FUNCTION_WIDTH);

  const std::string_view inside = symbol.substr(open + 1, close - open - 1);
  const std::size_t plus = inside.rfind('+');
  const std::string function = Demangle(std::string(inside.substr(0, plus)));
  const std::string_view offset = plus == NONE ? "" : inside.substr(plus + 1);
  return Pad(symbol.substr(0, open), MODULE_WIDTH) + " ( " + Pad(function, FUNCTION_WIDTH) +
         (plus == NONE ? "    " : "  + ") + Pad(offset, OFFSET_WIDTH) + ") " + std::string(symbol.substr(close + 1));
}

}  // namespace

// Not inlined, because callers count on it being frame 0.
[[gnu::noinline]] bool PrintBacktrace(const BacktraceParameters& parameters) {
  std::vector<void*> addresses(parameters.maxFrames);
  const int count = addresses.empty() ? 0 : ::backtrace(addresses.data(), static_cast<int>(addresses.size()));
  const std::unique_ptr<char*[], Free> symbols(count > 0 ? ::backtrace_symbols(addresses.data(), count) : nullptr);
  if (!symbols)
    return false;

  for (std::uint32_t frame = 0; frame < static_cast<std::uint32_t>(count); ++frame) {
    if (!parameters.onLine(frame, FormatBacktraceLine(symbols[frame]).c_str(), parameters.context))
      return false;
  }
  return true;
}

std::string FormatBacktraceLine(std::string_view symbol) { return SetInColumns(symbol).substr(0, MAX_LINE_SIZE); }

}  // namespace Common
