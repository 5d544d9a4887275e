#pragma once

#include <memory>
#include <vector>

#include "items/item_type.h"
#include "local_files/resolve_strategy_base.h"

namespace PvxFileItemProvider {

/// A strategy for a tree of folders under one root item, where an item's local id is the path of its entry.
class FsResolveStrategyBase : public ResolveStrategyBase {
 public:
  /// Any other number of root keys than one is reported as an assertion.
  FsResolveStrategyBase(Kiv::Construction::UnitFactory* unitFactory, const std::vector<ItemKey>& rootKeys,
                        const Common::String& rootPath, std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> builder);

  void EnumerateItemTypes(Vosk::Zmk::ItemTypeConsumer& consumer) const override;
  Common::String GetLocalId(const VfsEntry& entry, const ItemKey& parentKey) const override;
  ItemKey GetItemKey(const std::shared_ptr<VfsEntry>& entry) const override;

 protected:
  static void AssertOneRootKey(const std::vector<ItemKey>& rootKeys, const char* file, int line);

  // The derived class makes these in its constructor.
  std::shared_ptr<Vosk::Zmk::ItemType> fileSysRootType_;
  std::shared_ptr<Vosk::Zmk::ItemType> dirType_;
  std::shared_ptr<Vosk::Zmk::ItemType> fileType_;
};

}  // namespace PvxFileItemProvider
