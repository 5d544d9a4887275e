/*
 * Checks that escaping can be undone, that unescaping raw text fails with one error code only, and
 * that parsing a non-empty text gives sound parts or a malformed-URI error whose position lies
 * within the text.
 */
#include "common/error_codes.h"
#include "common/uri/location.h"
#include "common/uri/uri.h"
#include "tests/fuzz/fuzzing.h"

using Testing::Require;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Common::String text = Testing::AsText(data, size);
  // The input's length picks the flags. KEEP_PERCENT is cleared because a percent sign left bare
  // would be ambiguous: %41 would unescape to A.
  const std::uint32_t mask = size & ~Uri::KEEP_PERCENT;
  Require(Uri::Unescape(Uri::Escape(text, mask)) == text, "unescaping undoes escaping");

  try {
    Uri::Unescape(text);
  } catch (const Common::Error& error) {
    Require(error.GetCode() == Common::ERROR_NOT_HEX_DIGIT, "unescaping fails only on a bad digit");
  }

  if (text.empty())
    return 0;
  const bool isUnixPath = Common::WhatPreparation(text) == Common::LocationClass::UNIX_PATH;
  try {
    const Uri uri(text);
    Require(!uri.scheme.empty() && uri.port >= Uri::NO_PORT, "the parts are sound");
    Require(!isUnixPath || (uri.path == text && uri.host.empty()), "a Unix path comes back");
  } catch (const Common::Error& error) {
    Require(!isUnixPath && error.GetCode() == Common::ERROR_MALFORMED_URI, "only what is malformed fails");
    Require(error.GetNumberArgument("pos") <= Common::StringView(error.GetWideStringArgument("string")).size(),
            "the position lies in the text");
  }
  return 0;
}
