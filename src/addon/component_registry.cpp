#include "addon/component_registry.h"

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

}  // namespace

std::string ComponentName(ComponentId id) {
  for (const auto& [known, name] : COMPONENT_NAMES) {
    if (known == id)
      return name;
  }
  return "<unknown component>";
}

Common::Error MakeNotFoundError(ComponentId id) {
  const Common::String text = Common::FormatText(Common::GetText(TEXT_COMPONENT_NOT_FOUND), ComponentName(id));
  return {ERROR_COMPONENT_NOT_FOUND, text, SOURCE.At("MakeNotFoundError", 48)};
}

Common::Error MakeBadCastError(ComponentId id, const std::string& typeName) {
  const Common::String text = Common::FormatText(Common::GetText(TEXT_COMPONENT_BAD_CAST), ComponentName(id), typeName);
  return {ERROR_COMPONENT_BAD_CAST, text, SOURCE.At("MakeBadCastError", 56)};
}

}  // namespace Core
