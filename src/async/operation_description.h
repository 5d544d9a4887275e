#pragma once

/// Turns exceptions into errors that say which operation threw.

#include <exception>
#include <functional>

#include "async/action.h"
#include "common/error.h"
#include "common/non_copyable.h"

namespace Async {

class OperationDescription : Common::NonCopyable {
 public:
  virtual ~OperationDescription() = default;

  virtual Common::Error DescribeException(const Common::Error& thrown) const = 0;
  virtual Common::Error DescribeStdException(const std::exception& thrown) const = 0;
  virtual Common::Error DescribeUnknownException() const = 0;
};

/// Guards another description, which is not owned. When that throws a `Common::Error` itself, the answer is the error
/// that it was to describe, or the out-of-memory error when it was given none.
class SafeOperationDescription final : public OperationDescription {
 public:
  explicit SafeOperationDescription(const OperationDescription& inner) : inner_(inner) {}

  Common::Error DescribeException(const Common::Error& thrown) const override;
  Common::Error DescribeStdException(const std::exception& thrown) const override;
  Common::Error DescribeUnknownException() const override;

 private:
  const OperationDescription& inner_;
};

/// Gives every exception the same code and site. The texts are not owned and may be null.
class TextDescription final : public OperationDescription {
 public:
  /// In `stdExceptionFormat`, {0} stands for the exception's own text.
  TextDescription(Common::ErrorCode code, const char16_t* exceptionText, const char16_t* stdExceptionFormat,
                  const char16_t* unknownExceptionText, Common::ErrorLocation site)
      : site_(site),
        code_(code),
        exceptionText_(exceptionText),
        stdExceptionFormat_(stdExceptionFormat),
        unknownExceptionText_(unknownExceptionText) {}

  Common::Error DescribeException(const Common::Error& thrown) const override;
  Common::Error DescribeStdException(const std::exception& thrown) const override;
  Common::Error DescribeUnknownException() const override;

 private:
  const Common::ErrorLocation site_;
  const Common::ErrorCode code_;
  const char16_t* const exceptionText_;
  const char16_t* const stdExceptionFormat_;
  const char16_t* const unknownExceptionText_;
};

/// Describes the `Common::Error` that is being handled, and rethrows any other exception. Only for catch blocks.
Common::Error ErrorFromCurrentException(const OperationDescription& description);

/// The result of the call, or the description of the `Common::Error` that it throws. Other exceptions pass.
Common::Error SafeCall(const std::function<Common::Error()>& call, const OperationDescription& description);

void CompleteWithSafeCall(const std::function<Common::Error()>& call, const OperationDescription& description,
                          ActionHandler& handler);

}  // namespace Async
