#pragma once

#include <ostream>
#include <vector>

#include "common/error.h"

namespace Common {

/// Lets GoogleTest show an error with its causes.
void PrintTo(const Error& error, std::ostream* out);

}  // namespace Common

namespace Testing {

/// A failure for a test to inject and to recognize by its code.
Common::Error MakeError(Common::ErrorCode code);

/// The codes of the error and its causes, the outermost first; empty for success.
std::vector<Common::ErrorCode> CodesOf(const Common::Error& error);

/// What the call throws as an `Exception`; success when it returns.
template <typename Exception = Common::Error, typename Call>
Common::Error ErrorThrownBy(Call&& call) {
  try {
    static_cast<void>(call());
  } catch (const Exception& error) {
    return error;
  }
  return Common::Success;
}

}  // namespace Testing
