#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/string.h"

/// The entry point of each target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Testing {

inline void Require(bool holds, const char* property) {
  if (!holds) {
    std::fprintf(stderr, "Does not hold: %s\n", property);
    std::abort();
  }
}

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Reads the input as lenient UTF-8: ASCII syntax is found quickly, and yet any unit can appear, NUL included.
inline Common::String AsText(const std::uint8_t* data, std::size_t size) {
  Common::String text;
  for (std::string_view bytes = AsBytes(data, size); !bytes.empty();) {
    const Common::Utf8Sequence sequence = Common::DecodeUtf8(bytes);
    Common::AppendCodePoint(text, sequence.codePoint);
    bytes.remove_prefix(sequence.size);
  }
  return text;
}

}  // namespace Testing
