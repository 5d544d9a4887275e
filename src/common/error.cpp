#include "common/error.h"

#include <atomic>
#include <string_view>

#include "common/error_codes.h"
#include "common/error_info.h"

namespace Common {
namespace {

constexpr std::uint64_t TRACE_LEVEL = 1;
constexpr ErrorLocation NO_LOCATION{};

struct TraceLevelErrorInfo : TextErrorInfo {
  std::uint64_t traceLevel = TRACE_LEVEL;
};

constexpr ErrorInfoOps NO_TEXT_KIND = [] {
  ErrorInfoOps kind = Detail::WIDE_TEXT_KIND;
  kind.GetMessage = [](String& out, const ErrorInfo*) { out.clear(); };
  return kind;
}();

constexpr ErrorInfoOps NARROW_TEXT_KIND = [] {
  ErrorInfoOps kind = Detail::WIDE_TEXT_KIND;
  kind.GetMessage = [](String& out, const ErrorInfo* info) {
    const char* text = Detail::ResolveText<char>(info, static_cast<const TextErrorInfo*>(info)->text);
    out = WidenBytes(text ? text : "");
  };
  return kind;
}();

constexpr ErrorInfoOps TRACE_LEVEL_KIND = [] {
  ErrorInfoOps kind = Detail::WIDE_TEXT_KIND;
  kind.GetNumberArgument = [](const ErrorInfo* info, const char* name) -> std::uint64_t {
    return std::string_view(name) == "TraceLevel" ? static_cast<const TraceLevelErrorInfo*>(info)->traceLevel : 0;
  };
  kind.GetArgumentNames = [](const ErrorInfo*) { return "TraceLevel,$module"; };
  return kind;
}();

// It holds a reference of its own, so no release ever frees it and no cause is ever attached to it in place.
constinit ErrorInfo outOfMemoryInfo{
    .references = 1, .code = ERROR_OUT_OF_MEMORY, .kind = &NO_TEXT_KIND, .blockSize = sizeof(ErrorInfo)};

template <typename Char>
Error MakeTextError(const ErrorInfoOps& kind, ErrorCode code, const Char* text, ErrorLocation location) {
  if (code == 0)
    return {};
  return Detail::MakeErrorOfKind(kind, code, location, TextErrorInfo(), {{&TextErrorInfo::text, text}});
}

}  // namespace

constinit const Error Success;

Error::Error(ErrorCode code, ErrorLocation location) noexcept
    : Error(code == 0 ? Error() : Detail::MakeErrorOfKind(NO_TEXT_KIND, code, location, ErrorInfo(), {})) {}

Error::Error(ErrorCode code, const char* text, ErrorLocation location) noexcept
    : Error(MakeTextError(NARROW_TEXT_KIND, code, text, location)) {}

Error::Error(ErrorCode code, const char16_t* text, ErrorLocation location) noexcept
    : Error(MakeTextError(Detail::WIDE_TEXT_KIND, code, text, location)) {}

Error::Error(ErrorInfo* info) noexcept : info_(info) {
  if (info_)
    std::atomic_ref(info_->references).fetch_add(1, std::memory_order_relaxed);
}

void Error::Release() noexcept { ReleaseErrorInfo(info_); }

ErrorCode Error::GetCode() const noexcept { return info_ ? info_->code : 0; }

bool Error::HasCodeInChain(ErrorCode code) const noexcept {
  const ErrorInfo* info = info_;
  while (info && info->code != code)
    info = info->cause;
  return info != nullptr;
}

void Error::GetMessage(String& out) const {
  if (info_)
    info_->kind->GetMessage(out, info_);
  else
    out.clear();
}

String Error::GetMessage() const {
  String message;
  GetMessage(message);
  return message;
}

const ErrorLocation& Error::GetLocation() const noexcept { return info_ ? info_->location : NO_LOCATION; }

Error Error::GetSubError() const noexcept { return Error(info_ ? info_->cause : nullptr); }

void Error::SetSubError(const Error& cause) noexcept {
  // Taken first: when the cause is this very error, its record counts as shared and no cycle forms.
  Error held = cause;
  if (!info_) {
    *this = std::move(held);
    return;
  }

  if (std::atomic_ref(info_->references).load(std::memory_order_acquire) != 1) {
    ErrorInfo* clone = info_->kind->Clone(info_);
    if (!clone)
      return;
    ReleaseErrorInfo(std::exchange(info_, clone));
  }
  std::swap(info_->cause, held.info_);
}

std::uint64_t Error::GetNumberArgument(const char* name) const {
  return info_ ? info_->kind->GetNumberArgument(info_, name) : 0;
}

const char* Error::GetStringArgument(const char* name) const {
  return info_ ? info_->kind->GetStringArgument(info_, name) : nullptr;
}

const char16_t* Error::GetWideStringArgument(const char* name) const {
  return info_ ? info_->kind->GetWideStringArgument(info_, name) : nullptr;
}

const char* Error::GetArgumentNames() const { return info_ ? info_->kind->GetArgumentNames(info_) : ""; }

ErrorInfo* Error::GetOutOfMemoryInfo() noexcept { return &outOfMemoryInfo; }

Error MakeTraceLevelError(ErrorCode code, const char16_t* text, ErrorLocation location) noexcept {
  return Detail::MakeErrorOfKind(TRACE_LEVEL_KIND, code, location, TraceLevelErrorInfo(),
                                 {{&TraceLevelErrorInfo::text, text}});
}

void ThrowError(const Error& error) { throw error; }

}  // namespace Common
