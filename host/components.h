#pragma once

#include <memory>

#include "addon/component_registry.h"
#include "addon/dynamic_caster.h"
#include "items/item_key.h"
#include "vfs/vfs_accessor.h"
#include "virtual_root/root_key_provider_component.h"

namespace Host {

/// The two components that the library asks for: the key of the host's root item, and the way to one file system.
class Components final : public Core::ComponentRegistry,
                         Common::DynamicCasterImpl,
                         Vosk::Pvx::RootKeyProviderComponent,
                         FileManagement::Addon::VfsAccessor {
 public:
  explicit Components(std::shared_ptr<FileManagement::Addon::VfsProvider> fileSystem);

  Common::DynamicCaster* FindComponent(Core::ComponentId id) override;
  const Vosk::Zmk::ItemKey& GetRootItemKey() const override { return rootKey_; }

 private:
  void RegisterVfsProviders(FileManagement::Addon::VfsRegistry& registry) override;

  const Vosk::Zmk::ItemKey rootKey_{u"host", "host::root"};
  const std::shared_ptr<FileManagement::Addon::VfsProvider> fileSystem_;
};

}  // namespace Host
