#include "common/wildcard.h"

#include <optional>

namespace Common {

bool WildcardMatch(StringView text, StringView pattern, char16_t many, char16_t one) {
  if (pattern.empty())
    return true;

  // Only the latest many-wildcard is ever retried: whatever an earlier one could take, it can take as well.
  std::optional<StringView> patternAfterMany;
  StringView textAfterMany;
  while (!text.empty()) {
    if (pattern.starts_with(many)) {
      pattern.remove_prefix(1);
      patternAfterMany = pattern;
      textAfterMany = text;
    } else if (pattern.starts_with(one) || pattern.starts_with(text.front())) {
      pattern.remove_prefix(1);
      text.remove_prefix(1);
    } else if (patternAfterMany) {
      textAfterMany.remove_prefix(1);
      text = textAfterMany;
      pattern = *patternAfterMany;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of(many) == StringView::npos;
}

}  // namespace Common
