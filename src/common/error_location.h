#pragma once

#include <cstdint>

namespace Common {

/// Where an error was raised. The texts outlive the error and may be null.
struct ErrorLocation {
  std::uint64_t LineTag = 0;  ///< The source file's tag plus the line.
  const char* file = nullptr;
  const char* function = nullptr;
  std::uint32_t line = 0;
};

/// The identity of a source file as the host knows it. The path, the tag and the lines that the host has on record are
/// fixed identifiers: they do not follow our folders or edits.
struct SourceFile {
  const char* path;
  std::uint64_t tag;

  constexpr ErrorLocation At(const char* function, std::uint32_t line) const {
    return {tag + line, path, function, line};
  }
};

}  // namespace Common
