#pragma once

#include "common/string.h"

namespace Common {

/// Matches the whole text, unit by unit and case-sensitively: `many` stands for any run of units, `one` for exactly one
/// unit. The empty pattern matches every text. Allocates nothing; at worst takes the product of the two lengths.
bool WildcardMatch(StringView text, StringView pattern, char16_t many, char16_t one);

}  // namespace Common
