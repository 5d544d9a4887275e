#pragma once

#include <cstring>

namespace Common {

/// The plain value whose bytes start at `position`, which need not be aligned for it.
template <typename T>
T ReadUnaligned(const void* position) {
  T value;
  std::memcpy(&value, position, sizeof value);
  return value;
}

}  // namespace Common
