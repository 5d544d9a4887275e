/*
 * Offers one object as both components, so that either known id leads to the same caster.
 */
#include "host/components.h"

#include <utility>

namespace Host {

Components::Components(std::shared_ptr<FileManagement::Addon::VfsProvider> fileSystem)
    : fileSystem_(std::move(fileSystem)) {
  // The bases are private, so these conversions work only in here; each pointer's static type
  // tells AddInterface which interface it registers.
  RootKeyProviderComponent* rootKeyProvider = this;
  VfsAccessor* vfsAccessor = this;
  AddInterface(rootKeyProvider);
  AddInterface(vfsAccessor);
}

Common::DynamicCaster* Components::FindComponent(Core::ComponentId id) {
  const bool known =
      id == Vosk::Pvx::ROOT_KEY_PROVIDER_COMPONENT || id == FileManagement::Addon::VFS_ACCESSOR_COMPONENT;
  return known ? this : nullptr;
}

void Components::RegisterVfsProviders(FileManagement::Addon::VfsRegistry& registry) {
  registry.RegisterVfs(fileSystem_);
}

}  // namespace Host
