/*
 * Converts the input from UTF-8 to UTF-16 and back, and decodes and encodes it as a file name,
 * requiring that nothing changes.
 */
#include <string>

#include "common/string.h"
#include "host/file_names.h"
#include "tests/fuzz/fuzzing.h"

using Testing::Require;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = Testing::AsBytes(data, size);
  // The conversions through c_str() stop at the first NUL, so the comparisons use only the bytes
  // before it; without one, that is the whole input.
  const std::string_view bytes = input.substr(0, input.find('\0'));

  Common::String text;
  const bool wellFormed = Common::Utf8ToUtf16(text, input.data(), input.size());
  const std::string encoded = Common::MakeUtf8String(text.c_str());
  Require(Common::MakeUtf16String(encoded.c_str()) == Common::StringView(text.c_str()), "every text comes back");

  // Two surrogates that were encoded one by one come back as one sequence.
  if (wellFormed && bytes.find('\xED') == std::string_view::npos)
    Require(encoded == bytes, "well-formed bytes come back");

  Require(Host::EncodeName(Host::DecodeName(bytes)) == bytes, "every file name comes back");
  return 0;
}
