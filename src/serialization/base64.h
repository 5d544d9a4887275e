#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Serialization {

/// In the standard alphabet, padded, on one line.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

/// Skips spaces, tabs and line breaks anywhere. Answers nothing for any other foreign character, for padding that is
/// missing or superfluous, and for data after the padding.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace Serialization
