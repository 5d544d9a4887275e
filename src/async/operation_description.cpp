/*
 * Turns a thrown `Common::Error` into a result that tells which operation failed. `SafeCall` runs
 * the call and, from its catch block, turns to `ErrorFromCurrentException`, which rethrows to get
 * at the error and asks the description through a guard, so that a description that fails with a
 * `Common::Error` still yields a result.
 */
#include "async/operation_description.h"

#include "common/format_text.h"

namespace Async {

Common::Error SafeOperationDescription::DescribeException(const Common::Error& thrown) const {
  try {
    return inner_.DescribeException(thrown);
  } catch (const Common::Error&) {
    return thrown;
  }
}

Common::Error SafeOperationDescription::DescribeStdException(const std::exception& thrown) const {
  try {
    return inner_.DescribeStdException(thrown);
  } catch (const Common::Error&) {
    // Unlike above, there is no `Common::Error` to fall back on, so the text of `thrown` is lost.
    return Common::Error(Common::Error::GetOutOfMemoryInfo());
  }
}

Common::Error SafeOperationDescription::DescribeUnknownException() const {
  try {
    return inner_.DescribeUnknownException();
  } catch (const Common::Error&) {
    return Common::Error(Common::Error::GetOutOfMemoryInfo());
  }
}

Common::Error TextDescription::DescribeException(const Common::Error& thrown) const {
  return Common::WithCause({code_, exceptionText_, site_}, thrown);
}

Common::Error TextDescription::DescribeStdException(const std::exception& thrown) const {
  // Without a format there is nowhere to put `what()`, so only the code and the site are reported.
  if (!stdExceptionFormat_)
    return {code_, site_};
  return {code_, Common::FormatText(stdExceptionFormat_, thrown.what()), site_};
}

Common::Error TextDescription::DescribeUnknownException() const { return {code_, unknownExceptionText_, site_}; }

Common::Error ErrorFromCurrentException(const OperationDescription& description) {
  try {
    // Needs an exception that is being handled; without one, a bare `throw` ends the program
    // through `std::terminate`.
    throw;
  } catch (const Common::Error& thrown) {
    return SafeOperationDescription(description).DescribeException(thrown);
  }
}

Common::Error SafeCall(const std::function<Common::Error()>& call, const OperationDescription& description) {
  try {
    return call();
  } catch (const Common::Error&) {
    return ErrorFromCurrentException(description);
  }
}

void CompleteWithSafeCall(const std::function<Common::Error()>& call, const OperationDescription& description,
                          ActionHandler& handler) {
  // The handler is called after `SafeCall` has returned, so what it throws reaches the caller and
  // is not described as a failure of `call`.
  handler.Completed(SafeCall(call, description));
}

}  // namespace Async
