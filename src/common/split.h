#pragma once

#include <algorithm>
#include <string_view>

namespace Common {

/// Cuts the text before the first separator off `rest`, with that separator, and returns it; all of `rest` when there
/// is no separator.
constexpr std::string_view TakeUntil(std::string_view& rest, char separator) {
  const std::string_view piece = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
  return piece;
}

}  // namespace Common
