#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "local_files/fs_resolve_strategy_base.h"

namespace PvxFileItemProvider {

bool IsFileSystemRoot(std::int32_t kind, const Common::String& path);

/// Sorts the entries of this machine into file-system roots, folders and files.
class LocalResolveStrategy final : public FsResolveStrategyBase {
 public:
  LocalResolveStrategy(Kiv::Construction::UnitFactory* unitFactory, const std::vector<ItemKey>& rootKeys,
                       const Common::String& rootPath, std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> builder);

  /// A container of an unknown kind is reported as an assertion and taken for a folder.
  std::string GetItemTypeId(const VfsEntry& entry) const override;
  bool IsContainerType(const std::string& typeId) const override;
};

}  // namespace PvxFileItemProvider
