#include "common/format_text.h"

namespace Common {

String FormatText(const String& format, const std::vector<String>& arguments) {
  String result = format;
  for (std::size_t open = result.find(u'{'); open != String::npos; open = result.find(u'{', open)) {
    const std::size_t digits = open + 1;
    std::size_t close = digits;
    while (IsDigit(result[close]))
      ++close;
    if (close == digits || result[close] != u'}') {
      open = close;
      continue;
    }

    // All 64 bits, which saturate: a number that is cut to fewer would name an argument that it does not.
    std::uint64_t index = 0;
    ParseUInt64(result.substr(digits, close - digits), index);
    if (index >= arguments.size())
      break;
    result.replace(open, close + 1 - open, arguments[index]);
    open += arguments[index].size();
  }
  return result;
}

}  // namespace Common
