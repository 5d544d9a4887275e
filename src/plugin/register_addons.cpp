#include "plugin/register_addons.h"

#include <memory>
#include <string>

#include "addon/addon_impl.h"
#include "common/guid.h"
#include "local_files/error_codes.h"
#include "local_files/local_file_item_provider_addon.h"
#include "local_files/local_item_types.h"
#include "protection/computer_protector_addon.h"
#include "protection/dummy_protector.h"
#include "virtual_root/virtual_root_addon.h"

namespace Core {
namespace {

namespace Local = PvxFileItemProvider;

constexpr struct {
  const char* name;
  const std::string& (*typeId)();
  const char* id;
} PROTECTORS[] = {
    {"LocalDirProtector", Local::DirTypeId, "524B161A-7461-4FF6-AC36-0B38D6D05B14"},
    {"LocalFileProtector", Local::FileTypeId, "B0BEDDC0-ED55-4b82-8016-31CCD8319A17"},
    {"LocalFileSysRootProtector", Local::FileSysRootTypeId, "2045F42A-58A5-4f5e-828F-EB7D79B5FC5F"},
};

void Register(AddonRegistrar& registrar, std::unique_ptr<Addon> addon) { registrar.RegisterAddon(addon); }

void RegisterVirtualRootAddon(AddonRegistrar& registrar) {
  const char16_t* displayName = Common::GetText(Local::TEXT_LOCAL_ROOT_NAME);
  const PvxVirtualRootProvider::VirtualRootSettings settings{
      .name = "LocalVirtualRootAddon",
      .rootItemKey = Local::MakeLocalRootKey(),
      .displayName = displayName ? displayName : u"",
      .number = DEFAULT_ADDON_NUMBER,
      .standalone = false,
  };
  Register(registrar, PvxVirtualRootProvider::MakeVirtualRootProviderAddon(settings));
}

std::unique_ptr<Addon> MakeProtectorAddon(const std::string& typeId, const Common::Guid& id, const std::string& name) {
  return std::make_unique<Vosk::Pvx::ComputerProtectionAddon>(id, typeId, name,
                                                              std::make_unique<Vosk::Pvx::DefaultProtectorFactory>());
}

}  // namespace

void RegisterAddons(Module&, AddonRegistrar& registrar) {
  RegisterVirtualRootAddon(registrar);
  Register(registrar, Local::MakeLocalFileItemProviderAddon("LocalFileItemProvider", DEFAULT_ADDON_NUMBER));
  for (const auto& [name, typeId, id] : PROTECTORS)
    Register(registrar, MakeProtectorAddon(typeId(), Common::Guid(id), name));
}

}  // namespace Core
