/*
 * Prints an error with its causes, lists their codes, and makes errors to inject. Both walks go
 * from the outermost error inwards and stop at a link whose `GetInfo` is null, so success gives no
 * codes.
 */
#include "tests/support/errors.h"

#include <ios>

void Common::PrintTo(const Error& error, std::ostream* out) {
  if (!error.GetInfo())
    *out << "success";
  for (Error link = error; link.GetInfo(); link = link.GetSubError())
    *out << "[0x" << std::hex << link.GetCode() << std::dec << ' ' << MakeUtf8String(link.GetMessage().c_str()) << ']';
}

namespace Testing {

Common::Error MakeError(Common::ErrorCode code) {
  constexpr Common::SourceFile SOURCE{"tests/support/errors", 0};
  return {code, "Injected by a test.", SOURCE.At("MakeError", __LINE__)};
}

std::vector<Common::ErrorCode> CodesOf(const Common::Error& error) {
  std::vector<Common::ErrorCode> codes;
  for (Common::Error link = error; link.GetInfo(); link = link.GetSubError())
    codes.push_back(link.GetCode());
  return codes;
}

}  // namespace Testing
