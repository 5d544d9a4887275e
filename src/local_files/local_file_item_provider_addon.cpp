/*
 * Makes the add-on that serves this machine's file systems as items. `CreateProvider` builds the
 * root key, then the attribute builder for it, then the resolve strategy that holds both, and
 * hands the strategy to the provider. The add-on is also its own builder factory: it combines the
 * common attributes with a flag for case-sensitive resolving.
 */
#include "local_files/local_file_item_provider_addon.h"

#include <utility>
#include <vector>

#include "async/host_imports.h"
#include "common/boot_media.h"
#include "local_files/file_item_provider_addon_base.h"
#include "local_files/local_item_types.h"
#include "local_files/local_resolve_strategy.h"
#include "local_files/machine_attributes.h"
#include "local_files/resolve_properties.h"

namespace PvxFileItemProvider {
namespace {

constexpr char16_t LOCAL_ROOT_PATH[] = u"oxmu:/local";

class LocalFilesAttributeBuilder final : public Vosk::Pvx::ItemAttributeBuilder {
 public:
  explicit LocalFilesAttributeBuilder(Kiv::Construction::UnitFactory* unitFactory) : unitFactory_(unitFactory) {}

  void Build(Kiv::Construction::Unit& attributes) override {
    // The flag is written in both cases: true for Linux boot media, false for every other kind.
    SetCaseSensitiveResolveFlag(attributes, Common::GetBootMediaKind() == Common::BootMediaKind::LINUX, unitFactory_);
  }

  /// A second position for the same operation.
  virtual void Rebuild(Kiv::Construction::Unit& attributes) { Build(attributes); }

 private:
  Kiv::Construction::UnitFactory* const unitFactory_;
};

class LocalFileItemProviderAddon final : public FileItemProviderAddonBase, public CommonItemAttributeBuilderFactory {
 public:
  using FileItemProviderAddonBase::FileItemProviderAddonBase;

 private:
  std::unique_ptr<FileItemProvider> CreateProvider(Core::ComponentRegistry& registry) override {
    // The list must hold exactly one key: the strategy asserts it, and `front()` below relies on
    // it.
    const std::vector<ItemKey> rootKeys{MakeLocalRootKey()};
    Kiv::Construction::UnitFactory* unitFactory = Kiv::GetViewUnitFactory();
    // Shared, because the strategy passes shared pointers to itself on to its iterators.
    auto strategy = std::make_shared<LocalResolveStrategy>(unitFactory, rootKeys, LOCAL_ROOT_PATH,
                                                           CreateBuilder(registry, rootKeys.front()));
    return std::make_unique<LocalFileItemProvider>(Async::GetAsyncServiceInstance(), unitFactory, std::move(strategy));
  }

  std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> CreateBuilder(Core::ComponentRegistry& registry,
                                                                 const ItemKey& rootKey) override {
    auto composite = std::make_shared<Vosk::Pvx::CompositeItemAttributeBuilder>();
    // The qualified name reaches the base version. A plain `CreateBuilder` would call this
    // override again and recurse without end.
    composite->Add(CommonItemAttributeBuilderFactory::CreateBuilder(registry, rootKey));
    composite->Add(std::make_shared<LocalFilesAttributeBuilder>(Kiv::GetViewUnitFactory()));
    return composite;
  }
};

}  // namespace

// The strategy gets the same path as its root path, so the two have to change together.
ItemKey MakeLocalRootKey() { return {LOCAL_ROOT_PATH, FilesRootTypeId()}; }

std::unique_ptr<Core::Addon> MakeLocalFileItemProviderAddon(std::string name, std::uint32_t number) {
  return std::make_unique<LocalFileItemProviderAddon>(std::move(name), number);
}

}  // namespace PvxFileItemProvider
