#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/item_attribute_builder.h"
#include "local_files/resolve_strategy.h"

namespace PvxFileItemProvider {

/// What a strategy does whatever its file system. Every key of a root key's type stands for the root path.
class ResolveStrategyBase : public ResolveStrategy {
 public:
  /// The builder runs on the attributes of every item, on several threads at once.
  ResolveStrategyBase(const std::vector<ItemKey>& rootKeys, Common::String rootPath,
                      std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> attributeBuilder);

  Common::String GetPath(const ItemKey& key) const override;
  void EnsureParentTypeSupported(const std::string& typeId) const override;
  std::vector<ItemKey> GetParentKeys() const override { return rootKeys_; }
  void BuildAttributes(const ItemKey& itemKey, const ItemKey& secondKey,
                       std::unique_ptr<Kiv::Construction::Unit>& attributes,
                       Kiv::Construction::UnitFactory* unitFactory) const override;
  std::unique_ptr<VfsFolderListing> OpenListing(const Common::String& path, VfsEntry& folder) const override;
  std::shared_ptr<Vfs> GetVfs(const VfsRegistryHelper& registry, const Common::String& path,
                              const CredentialPair& credentials) const override;
  std::unique_ptr<ItemIterator> CreateResolveChildIterator(std::shared_ptr<Vfs> vfs,
                                                           Kiv::Construction::UnitFactory* unitFactory,
                                                           const Common::String& path, const ItemKey& key,
                                                           const Options& options) override;
  std::unique_ptr<ItemIterator> CreateChildrenIterator(std::shared_ptr<Vfs> vfs,
                                                       Kiv::Construction::UnitFactory* unitFactory,
                                                       const ItemKey& parentKey, const Common::String& path,
                                                       const Options& options) override;
  bool ResolvesTypeFromEntry(const std::string&) const override { return false; }

  /// Whether items of a type that is no root type may have children.
  virtual bool IsContainerType(const std::string& typeId) const = 0;

  /// Runs after the attribute builder, with the arguments of `BuildAttributes`.
  virtual void OnAttributesBuilt(const ItemKey&, const ItemKey&, std::unique_ptr<Kiv::Construction::Unit>&,
                                 Kiv::Construction::UnitFactory*) const {}

  /// The first root key; there must be one.
  virtual ItemKey GetRootKey() const { return GetParentKeys().at(0); }
  virtual Common::String GetRootPath() const { return rootPath_; }
  virtual Common::String ToNativePath(const Common::String& localId) const { return localId; }

 protected:
  const std::vector<std::string>& GetRootTypeIds() const { return rootTypeIds_; }

 private:
  bool IsRootType(const std::string& typeId) const;

  const std::vector<ItemKey> rootKeys_;
  const std::vector<std::string> rootTypeIds_;
  const Common::String rootPath_;
  const std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> attributeBuilder_;
};

}  // namespace PvxFileItemProvider
