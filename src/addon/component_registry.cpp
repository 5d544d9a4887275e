/*
 * Builds the errors for a component that is missing or is of another type. Both go through one
 * template, which puts the component's name into a localized text and adds the code and the place.
 */
#include "addon/component_registry.h"

#include <new>
#include <utility>

#include "addon/error_codes.h"
#include "common/format_text.h"

namespace Core {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/runtime/component_registry", 0xb58e03d9716fc2a7};

constexpr std::pair<ComponentId, const char*> COMPONENT_NAMES[] = {
    {144, "TaskManagement::TaskManager"},
    {145, "MachineManagement::MachineManager"},
    {182, "ConfigurationManagement::ConfigurationManager"},
    {272, "Vzr::PostOffice"},
    {273, "Vzr::ObjectRegistry"},
    {292, "EnvironmentAccessor"},
    {298, "Kiv::UnitFactoryProvider"},
    {304, "Qeb::MesssageProcessor"},  // Spelled as the host spells it.
    {319, "Messaging::MessagingSystem"},
    {344, "Core::Sessions::SessionManager"},
};

// The name fills {0} and the details follow from {1}: a bad cast of component 273 gives
// "Vzr::ObjectRegistry" as {0} and the type name as {1}.
template <typename... Details>
Common::Error MakeComponentError(Common::ErrorCode code, Common::TextId text, Common::ErrorLocation site,
                                 ComponentId id, const Details&... details) {
  try {
    return {code, Common::FormatText(Common::GetText(text), ComponentName(id), details...), site};
  } catch (const std::bad_alloc&) {
    // Both the name and the formatted text may allocate, so both are made inside the `try`.
    return Common::Error(Common::Error::GetOutOfMemoryInfo());
  }
}

}  // namespace

std::string ComponentName(ComponentId id) {
  for (const auto& [known, name] : COMPONENT_NAMES) {
    if (known == id)
      return name;
  }
  // An unlisted number still needs a name, since this runs while an error is being made.
  return "<unknown component>";
}

Common::Error MakeNotFoundError(ComponentId id) {
  return MakeComponentError(ERROR_COMPONENT_NOT_FOUND, TEXT_COMPONENT_NOT_FOUND, SOURCE.At("MakeNotFoundError", 48),
                            id);
}

Common::Error MakeBadCastError(ComponentId id, const std::string& typeName) {
  return MakeComponentError(ERROR_COMPONENT_BAD_CAST, TEXT_COMPONENT_BAD_CAST, SOURCE.At("MakeBadCastError", 56), id,
                            typeName);
}

}  // namespace Core
