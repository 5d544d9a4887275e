#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "items/item_provider_addon_base.h"
#include "local_files/file_item_provider.h"

namespace PvxFileItemProvider {

/// An add-on whose provider works on the host's file systems.
class FileItemProviderAddonBase : public Vosk::Zmk::ItemProviderAddOnBase {
 public:
  FileItemProviderAddonBase(std::string name, std::uint32_t number) : name_(std::move(name)), number_(number) {}

  std::string GetName() const override { return name_; }
  std::uint32_t GetNumber() const override { return number_; }

 protected:
  /// Has the host's `VfsAccessor` register the file systems in the new provider, and fails when there is none.
  std::unique_ptr<Vosk::Zmk::ItemProvider> CreateItemProvider(Core::ComponentRegistry& registry) override {
    using FileManagement::Addon::VfsAccessor;
    std::unique_ptr<FileItemProvider> provider = CreateProvider(registry);
    Core::GetComponent<VfsAccessor>(registry, FileManagement::Addon::VFS_ACCESSOR_COMPONENT)
        .RegisterVfsProviders(*provider);
    return provider;
  }

  virtual std::unique_ptr<FileItemProvider> CreateProvider(Core::ComponentRegistry& registry) = 0;

 private:
  const std::string name_;
  const std::uint32_t number_;
};

}  // namespace PvxFileItemProvider
