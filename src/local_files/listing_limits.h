#pragma once

#include <cstdint>

namespace PvxFileItemProvider {

/// A listing ends after this many items, over all its pages, and does not tell that it left some out.
inline constexpr std::uint32_t MAX_LISTED_ITEMS = 5000;

inline constexpr std::uint32_t ITEMS_PER_PAGE = 100;

}  // namespace PvxFileItemProvider
