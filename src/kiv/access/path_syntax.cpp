#include "kiv/access/path_syntax.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace Kiv::Util {
namespace {

constexpr std::size_t NOWHERE = Common::StringView::npos;

constexpr std::pair<Common::StringView, Common::StringView> ESCAPES[] = {{u".", u"&d;"}, {u"^", u"&r;"}};

/// The position of the last separator that is not part of a pair, the pairs being counted from the end.
std::size_t FindLastSeparator(Common::StringView path) {
  while (!path.empty()) {
    const char16_t unit = path.back();
    path.remove_suffix(1);
    if (!IsPathSeparator(unit))
      continue;
    if (!path.ends_with(unit))
      return path.size();
    path.remove_suffix(1);
  }
  return NOWHERE;
}

}  // namespace

void ReplaceAll(Common::String& text, Common::StringView from, Common::StringView to) {
  if (from.empty())
    return;
  for (std::size_t at = text.find(from); at != NOWHERE; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

Common::String EscapePathElement(const Common::String& element) {
  Common::String result = element;
  for (const auto& [plain, escaped] : ESCAPES)
    ReplaceAll(result, plain, escaped);
  return result;
}

void UnescapePathElement(Common::String& element) {
  for (const auto& [plain, escaped] : ESCAPES)
    ReplaceAll(element, escaped, plain);
}

Name MakeElementName(Common::String element) {
  UnescapePathElement(element);
  return Name(element);
}

Common::String MakeChildPath(const Common::String& parent, const Name& name) {
  return parent + DOT_SEPARATOR + EscapePathElement(Common::MakeUtf16String(name.GetText()));
}

Common::String::const_iterator FindNextSeparator(Common::String::const_iterator begin,
                                                 Common::String::const_iterator end) {
  if (begin == end)
    return end;
  auto separator = std::find_if(std::next(begin), end, IsPathSeparator);
  while (end - separator > 1 && separator[0] == separator[1])
    separator = std::find_if(separator + 2, end, IsPathSeparator);
  return separator;
}

Name SplitLastElement(Common::String& path, bool* isTrait) {
  Common::StringView searched = path;
  if (!searched.empty() && IsPathSeparator(searched.back()))
    searched.remove_suffix(1);
  if (searched.empty())
    return {};

  const std::size_t separator = FindLastSeparator(searched);
  if (separator == NOWHERE)
    return MakeElementName(std::exchange(path, {}));

  Name name = MakeElementName(path.substr(separator + 1));
  if (isTrait)
    *isTrait = !IsDotSeparator(path[separator]);
  path.resize(separator);
  return name;
}

}  // namespace Kiv::Util
