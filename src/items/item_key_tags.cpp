#include "items/item_key_tags.h"

#include <cstddef>
#include <string_view>

namespace Vosk::Zmk {
namespace {

constexpr std::string_view SPECIAL_CHARACTERS = "#{}";
constexpr std::size_t NOT_FOUND = std::string_view::npos;

bool IsDoubled(std::string_view text, std::size_t at) { return at + 1 < text.size() && text[at + 1] == text[at]; }

/// Starting from `NOT_FOUND` finds nothing.
std::size_t FindUnescaped(std::string_view text, char wanted, std::size_t from) {
  std::size_t at = text.find(wanted, from);
  while (at != NOT_FOUND && IsDoubled(text, at))
    at = text.find(wanted, at + 2);
  return at;
}

/// The brace that opens the value of the tag whose "#" is at `hash`.
std::size_t FindOpeningBrace(std::string_view text, std::size_t hash) {
  // The search pairs braces from the left and so stops at the last of an odd run, but the pairs belong to the value.
  const std::size_t last = FindUnescaped(text, '{', hash);
  return last == NOT_FOUND ? NOT_FOUND : text.find_last_not_of('{', last) + 1;
}

std::string UnescapeKeyTagText(std::string_view escaped) {
  std::string text;
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    text += escaped[at];
    if (IsDoubled(escaped, at) && SPECIAL_CHARACTERS.find(escaped[at]) != NOT_FOUND)
      ++at;
  }
  return text;
}

}  // namespace

void ParseKeyTags(const ItemKey& key, ItemKeyTagConsumer& consumer) {
  const std::string_view text = key.GetTagText();
  for (std::size_t hash = FindUnescaped(text, '#', 0); hash != NOT_FOUND;
       hash = FindUnescaped(text, '#', FindUnescaped(text, '}', hash))) {
    const std::size_t opening = FindOpeningBrace(text, hash);
    if (opening == NOT_FOUND)
      return;

    const std::string id(text.substr(0, opening).substr(hash + 1));
    const std::string_view value = text.substr(0, FindUnescaped(text, '}', opening)).substr(opening + 1);
    if (consumer.Consume({Common::Guid(id.c_str()), UnescapeKeyTagText(value)}))
      return;
  }
}

}  // namespace Vosk::Zmk
