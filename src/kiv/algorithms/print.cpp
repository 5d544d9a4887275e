#include "kiv/algorithms/print.h"

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <type_traits>

#include "common/numbers.h"
#include "kiv/algorithms/utils.h"
#include "kiv/processors.h"
#include "kiv/visitors.h"

namespace Kiv::Util {
namespace {

constexpr char INDENT_STEP[] = "  ";

/// What stands in parentheses behind the name, by kind.
constexpr const char* KIND_LABELS[KIND_COUNT] = {"NIL",
                                                 "b",
                                                 "h",
                                                 "a",
                                                 "t",
                                                 "s",
                                                 "j",
                                                 "i",
                                                 "y",
                                                 "x",
                                                 "d",
                                                 "Blob",
                                                 "Common::Guid",
                                                 "Common::String",
                                                 "Common::Error",
                                                 "Array",
                                                 "Composite"};

std::string ToUtf8(const Common::String& text) { return Common::MakeUtf8String(text.c_str()); }
Common::String ToUtf16(const Name& name) { return Common::MakeUtf16String(name.GetText()); }

void EndLine(const PrintContext& context) {
  if (context.newline)
    context.stream << std::endl;
}

template <typename T>
void PrintValue(std::ostream& stream, const View::ScalarValue<T>& value) {
  if constexpr (std::is_floating_point_v<T>) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value.Get());
    stream << " = " << text;
  } else {
    stream << " = " << std::to_string(value.Get());
  }
}

void PrintValue(std::ostream& stream, const View::ComplexValue<Blob>& value) {
  stream << " Size = " << value.Get().size();
}

void PrintValue(std::ostream& stream, const View::ComplexValue<Common::Guid>& value) {
  stream << " = " << Common::Guid::ToString(value.Get());
}

void PrintValue(std::ostream& stream, const View::ComplexValue<Common::String>& value) {
  stream << " = " << ToUtf8(value.Get());
}

/// The line of the unit itself; for an error, those of its causes too.
void PrintHead(const PrintContext& context, const View::Unit& unit, const std::string& name, const std::string& indent,
               const std::string& prefix) {
  VisitValue(unit, [&]<typename Face>(const Face& value) {
    const std::string title = name + " (" + KIND_LABELS[Face::KIND] + ')';
    if constexpr (Face::KIND == KIND_OF<Common::Error>) {
      PrintError(context, title, indent, prefix, value.Get());
    } else {
      context.stream << indent << prefix << title;
      if constexpr (Face::KIND != KIND_NIL && Face::KIND < KIND_ARRAY)
        PrintValue(context.stream, value);
      EndLine(context);
    }
  });
}

}  // namespace

void PrintUnit(const View::Unit& unit, const std::string& indent, std::ostream& stream, bool newline) {
  PrintNamedUnit(unit, u"Root", indent, "", newline, stream);
}

void PrintNamedUnit(const View::Unit& unit, const Common::String& name, const std::string& indent,
                    const std::string& prefix, bool newline, std::ostream& stream) {
  PrintHead({newline, stream}, unit, ToUtf8(name), indent, prefix);

  const std::string deeper = indent + INDENT_STEP;
  PrintTraits(&unit.GetTraits(), deeper, stream, newline);
  if (const View::CompositeValue* composite = AsComposite(unit)) {
    ForEach(*composite, [&](const View::Property& property) {
      PrintNamedUnit(property.GetUnit(), ToUtf16(property.GetName()), deeper, "", newline, stream);
    });
  } else if (const View::ArrayValue* array = AsArray(unit)) {
    std::uint32_t index = 0;
    ForEach(*array, [&](const View::Unit& element) {
      PrintNamedUnit(element, Common::NumberToString(index++), deeper, "", newline, stream);
    });
  }
}

void PrintTraits(const View::Traits* traits, const std::string& indent, std::ostream& stream, bool newline) {
  if (!traits)
    return;
  ForEach(*traits, [&](const View::Trait& trait) {
    const View::Unit& value = trait.GetValue();
    PrintNamedUnit(value, ToUtf16(trait.GetName()), indent, "[", false, stream);
    if (IsArray(value) || IsComposite(value))
      stream << indent;
    stream << ']';
    EndLine({newline, stream});
  });
}

void PrintError(const PrintContext& context, const std::string& name, const std::string& indent,
                const std::string& prefix, const Common::Error& error) {
  // A stream of its own, which leaves the settings of the caller's alone.
  std::ostringstream lineTag;
  lineTag << std::hex << error.GetLocation().LineTag;

  context.stream << indent << prefix << name << " Code = " << error.GetCode() << " LineTag = " << lineTag.str();
  if (const Common::String message = error.GetMessage(); !message.empty())
    context.stream << " Message = " << ToUtf8(message);
  EndLine(context);

  if (const Common::Error cause = error.GetSubError(); cause.Failed())
    PrintError(context, "(SubError)", indent + INDENT_STEP, "", cause);
}

}  // namespace Kiv::Util
