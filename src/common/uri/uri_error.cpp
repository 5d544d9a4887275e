#include "common/uri/uri_error.h"

#include <string_view>

#include "common/error_info.h"

namespace Common {
namespace {

struct UriErrorInfo : TextErrorInfo {
  TextReference subject = 0;
};

struct PositionedUriErrorInfo : UriErrorInfo {
  std::uint64_t position = 0;
};

const char16_t* GetSubjectIf(bool named, const ErrorInfo* info) {
  return named ? Detail::ResolveText<char16_t>(info, static_cast<const UriErrorInfo*>(info)->subject) : nullptr;
}

constexpr ErrorInfoOps SYMBOL_KIND = [] {
  ErrorInfoOps kind = Detail::WIDE_TEXT_KIND;
  kind.GetWideStringArgument = [](const ErrorInfo* info, const char* name) {
    return GetSubjectIf(std::string_view(name) == "symbol", info);
  };
  kind.GetArgumentNames = [](const ErrorInfo*) { return "symbol,$module"; };
  return kind;
}();

constexpr ErrorInfoOps STRING_KIND = [] {
  ErrorInfoOps kind = Detail::WIDE_TEXT_KIND;
  kind.GetWideStringArgument = [](const ErrorInfo* info, const char* name) {
    return GetSubjectIf(std::string_view(name) == "string", info);
  };
  kind.GetArgumentNames = [](const ErrorInfo*) { return "string,$module"; };
  return kind;
}();

constexpr ErrorInfoOps POSITION_KIND = [] {
  ErrorInfoOps kind = STRING_KIND;
  kind.GetNumberArgument = [](const ErrorInfo* info, const char* name) -> std::uint64_t {
    return std::string_view(name) == "pos" ? static_cast<const PositionedUriErrorInfo*>(info)->position : 0;
  };
  kind.GetArgumentNames = [](const ErrorInfo*) { return "string,pos,$module"; };
  return kind;
}();

template <typename Record>
Error MakeWithSubject(const ErrorInfoOps& kind, ErrorCode code, const char16_t* message, const char16_t* subject,
                      ErrorLocation location, const Record& record) {
  return Detail::MakeErrorOfKind(kind, code, location, record, {{&Record::text, message}, {&Record::subject, subject}});
}

}  // namespace

Error MakeUriError(ErrorCode code, const char16_t* message, const String& text, ErrorLocation location) noexcept {
  return MakeWithSubject(STRING_KIND, code, message, text.c_str(), location, UriErrorInfo());
}

Error MakeUriError(ErrorCode code, const char16_t* message, const String& text, std::uint64_t position,
                   ErrorLocation location) noexcept {
  return MakeWithSubject(POSITION_KIND, code, message, text.c_str(), location, PositionedUriErrorInfo{{}, position});
}

Error MakeUriSymbolError(ErrorCode code, const char16_t* message, char16_t symbol, ErrorLocation location) noexcept {
  const char16_t text[] = {symbol, u'\0'};
  return MakeWithSubject(SYMBOL_KIND, code, message, text, location, UriErrorInfo());
}

}  // namespace Common
