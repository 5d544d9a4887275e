#include "kiv/types_mismatch.h"

#include <cstdint>

#include "common/backtrace.h"
#include "common/format_text.h"
#include "common/numbers.h"
#include "common/trace.h"
#include "kiv/error_codes.h"

namespace Kiv::Util {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/types_mismatch", 0x6d1c84f02be7a935};

constexpr const char16_t* TYPE_NAMES[KIND_COUNT] = {u"nil",   u"boolean", u"byte",  u"sbyte",  u"word",     u"sword",
                                                    u"dword", u"sdword",  u"qword", u"sqword", u"double",   u"blob",
                                                    u"guid",  u"string",  u"error", u"array",  u"composite"};

constexpr int STACK_TRACE_LEVEL = 2;

void TraceStackLine(const Common::String& line) { Common::Trace(STACK_TRACE_LEVEL, 0, 0, line.c_str()); }

void LogStack(const char* source) {
  TraceStackLine(Common::FormatText(u"Stack logging from '{0}'", source));
  Common::PrintBacktrace({.onLine = [](std::uint32_t frame, const char* line, void*) {
    TraceStackLine(Common::FormatText(u"Stack frame {0}: '{1}'", frame, line));
    return true;
  }});
}

}  // namespace

Common::String GetValueTypeName(KindIndex index) {
  return index < KIND_COUNT ? TYPE_NAMES[index] : Common::NumberToString(index);
}

Common::Error Detail::MakeTypeMismatchError(KindIndex expected, KindIndex actual) {
  LogStack("Kiv::Util::Detail::MakeTypeMismatchError");
  const Common::String text =
      Common::FormatText(Common::GetText(TEXT_TYPE_MISMATCH), GetValueTypeName(expected), GetValueTypeName(actual));
  return {ErrorCode::TypeMismatch, text, SOURCE.At("MakeTypeMismatchError", __LINE__)};
}

Common::Error Detail::MakePropertyTypeMismatchError(const Name& property, KindIndex expected, KindIndex actual) {
  LogStack("Kiv::Util::Detail::MakePropertyTypeMismatchError");
  const Common::String text = Common::FormatText(Common::GetText(TEXT_PROPERTY_TYPE_MISMATCH), property.GetText(),
                                                 GetValueTypeName(expected), GetValueTypeName(actual));
  return {ErrorCode::TypeMismatch, text, SOURCE.At("MakePropertyTypeMismatchError", __LINE__)};
}

void ThrowTypeMismatch(KindIndex expected, KindIndex actual) {
  throw ModuleError(Detail::MakeTypeMismatchError(expected, actual));
}

void TypeMismatchThrowingVisitor::Throw(KindIndex actual) const {
  Common::ThrowError(Detail::MakeTypeMismatchError(expected, actual));
}

}  // namespace Kiv::Util
