/*
 * Turns an exception into a Common::Error that names the operation in which it was met.
 * DescribeCurrentException rethrows the exception in hand to learn its type and picks one of the
 * three describers, which build their errors through MakeDescribedError.
 */
#include "async/exception_description.h"

#include <new>

#include "async/error_codes.h"
#include "common/format_text.h"

namespace Async::Detail {
namespace {

// Building the text may run out of memory; the std::bad_alloc ends here and becomes the
// out-of-memory error, since it must not escape through the noexcept DescribeCurrentException.
template <typename... Arguments>
Common::Error MakeDescribedError(Common::ErrorCode code, Common::ErrorLocation site, Common::TextId format,
                                 const Arguments&... arguments) {
  try {
    return Common::MakeTraceLevelError(code, Common::FormatText(Common::GetText(format), arguments...), site);
  } catch (const std::bad_alloc&) {
    return Common::Error(Common::Error::GetOutOfMemoryInfo());
  }
}

}  // namespace

Common::Error ExceptionDescription::DescribeException(const Common::Error& thrown) const {
  const Common::ErrorLocation site = source_.At("DescribeException", lines_.exception);
  return Common::WithCause(MakeDescribedError(ERROR_EXCEPTION, site, TEXT_EXCEPTION, operation_), thrown);
}

Common::Error ExceptionDescription::DescribeStdException(const std::exception& thrown) const {
  const Common::ErrorLocation site = source_.At("DescribeStdException", lines_.stdException);
  return MakeDescribedError(ERROR_STD_EXCEPTION, site, TEXT_STD_EXCEPTION, operation_, thrown.what());
}

Common::Error ExceptionDescription::DescribeUnknownException() const {
  const Common::ErrorLocation site = source_.At("DescribeUnknownException", lines_.unknownException);
  return MakeDescribedError(ERROR_UNKNOWN_EXCEPTION, site, TEXT_UNKNOWN_EXCEPTION, operation_);
}

Common::Error ExceptionDescription::DescribeCurrentException() const noexcept {
  try {
    // Needs an exception that is being handled: a bare throw without one terminates the program.
    throw;
  } catch (const Common::Error& thrown) {
    return DescribeException(thrown);
  } catch (const std::exception& thrown) {
    return DescribeStdException(thrown);
  } catch (...) {
    return DescribeUnknownException();
  }
}

}  // namespace Async::Detail
