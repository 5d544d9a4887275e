#pragma once

/// How the framework reports the exceptions that it meets in code that it calls.

#include <cstdint>
#include <exception>
#include <utility>

#include "async/operation_description.h"
#include "common/error.h"
#include "common/trace.h"

namespace Async::Detail {

/// The level at which the framework traces a broken run.
inline constexpr int FAILURE_TRACE_LEVEL = 4;

/// The lines of the three sites of a description.
struct SiteLines {
  std::uint32_t exception, stdException, unknownException;
};

/// Names an operation in `ERROR_EXCEPTION`, `ERROR_STD_EXCEPTION` or `ERROR_UNKNOWN_EXCEPTION`. Never throws: without
/// memory the answer is the out-of-memory error.
class ExceptionDescription : public OperationDescription {
 public:
  /// The name is not owned and may be null.
  ExceptionDescription(const char16_t* operation, Common::SourceFile source, SiteLines lines)
      : operation_(operation ? operation : u""), source_(source), lines_(lines) {}
  ExceptionDescription(const char16_t* operation, Common::SourceFile source, std::uint32_t line)
      : ExceptionDescription(operation, source, {line, line, line}) {}

  Common::Error DescribeException(const Common::Error& thrown) const override;
  Common::Error DescribeStdException(const std::exception& thrown) const override;
  Common::Error DescribeUnknownException() const override;

  /// Describes the exception that is being handled, of whatever type. For where there is no caller to pass it to.
  Common::Error DescribeCurrentException() const noexcept;

 private:
  const char16_t* const operation_;
  const Common::SourceFile source_;
  const SiteLines lines_;
};

/// Makes the call, and traces whatever it throws.
template <typename Call>
void CallAndTrace(const ExceptionDescription& description, Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
  } catch (...) {
    Common::TraceError(FAILURE_TRACE_LEVEL, description.DescribeCurrentException());
  }
}

}  // namespace Async::Detail
