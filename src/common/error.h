#pragma once

#include <cstdint>
#include <utility>

#include "common/error_location.h"
#include "common/string.h"

namespace Common {

/// The facility in the upper 16 bits, the error in the lower. Zero is success.
using ErrorCode = std::uint32_t;

struct ErrorInfo;

// Visible, so that its type information is the host's.
#pragma GCC visibility push(default)

/// Success, or a share in an immutable record of a code, a message, a raise site, named arguments and a cause.
/// Returned and thrown by value. Copies are cheap and may go to other threads; one value belongs to one thread.
///
/// Making an error takes one allocation and never throws: without memory the result is the out-of-memory error.
/// A record refers to code of the module that raised it, and must be released before that module is unloaded.
class [[nodiscard]] Error {
 public:
  constexpr Error() noexcept = default;

  /// Code 0 gives success. The text may be null, and need not outlive the call: the record takes a copy unless it can
  /// point into the text bundle. The bytes of a narrow text are widened, not decoded.
  Error(ErrorCode code, ErrorLocation location) noexcept;
  Error(ErrorCode code, const char* text, ErrorLocation location) noexcept;
  Error(ErrorCode code, const char16_t* text, ErrorLocation location) noexcept;
  Error(ErrorCode code, const String& text, ErrorLocation location) noexcept : Error(code, text.c_str(), location) {}

  /// Takes one more reference on the record, which may be null.
  explicit Error(ErrorInfo* info) noexcept;

  Error(const Error& other) noexcept : Error(other.info_) {}
  Error(Error&& other) noexcept : info_(std::exchange(other.info_, nullptr)) {}

  Error& operator=(Error other) noexcept {
    std::swap(info_, other.info_);
    return *this;
  }

  ~Error() {
    if (info_)
      Release();
  }

  /// Defined by the host. That puts the type information there, so that each side catches the other's errors.
  virtual void DummyVirtualMethod();

  ErrorCode GetCode() const noexcept;
  bool Failed() const noexcept { return info_ && GetCode() != 0; }

  /// Whether this error or any of its causes has the code.
  bool HasCodeInChain(ErrorCode code) const noexcept;

  /// Empty for success.
  void GetMessage(String& out) const;
  String GetMessage() const;

  /// All zero for success.
  const ErrorLocation& GetLocation() const noexcept;

  /// The cause; success when there is none.
  Error GetSubError() const noexcept;

  /// Replaces the cause; success becomes the cause itself. Other holders of the record see no change, and when the copy
  /// which that takes cannot be made, the error stays as it is.
  void SetSubError(const Error& cause) noexcept;

  /// The arguments by name: zero or null for a name that is missing or has another type, and for success.
  std::uint64_t GetNumberArgument(const char* name) const;
  const char* GetStringArgument(const char* name) const;
  const char16_t* GetWideStringArgument(const char* name) const;

  /// The names, joined by commas. A record of another module may give null.
  const char* GetArgumentNames() const;

  /// The record; null for plain success.
  const ErrorInfo* GetInfo() const noexcept { return info_; }

  /// The one static record that stands in for those that could not be allocated.
  static ErrorInfo* GetOutOfMemoryInfo() noexcept;

  /// Compares the codes only.
  friend bool operator==(const Error& left, const Error& right) noexcept { return left.GetCode() == right.GetCode(); }

 private:
  void Release() noexcept;

  ErrorInfo* info_ = nullptr;
};

#pragma GCC visibility pop

extern constinit const Error Success;

/// An error with the further argument "TraceLevel" = 1. It has a record even when the code is 0.
Error MakeTraceLevelError(ErrorCode code, const char16_t* text, ErrorLocation location) noexcept;

inline Error MakeTraceLevelError(ErrorCode code, const String& text, ErrorLocation location) noexcept {
  return MakeTraceLevelError(code, text.c_str(), location);
}

/// `error` with `cause` as its sub-error.
inline Error WithCause(Error error, const Error& cause) noexcept {
  error.SetSubError(cause);
  return error;
}

/// Throws a copy, as a plain `Common::Error`.
[[noreturn]] void ThrowError(const Error& error);

inline void ThrowIfFailed(const Error& error) {
  if (error.Failed())
    ThrowError(error);
}

}  // namespace Common
