#pragma once

#include <memory>

#include "local_files/resolve_strategy.h"

namespace PvxFileItemProvider {

/// What the items under one parent have in common.
struct FileItemContext {
  ItemKey parentKey;
  std::shared_ptr<ResolveStrategy> strategy;
  Kiv::Construction::UnitFactory* unitFactory;  ///< Not owned.
};

/// The attributes of the entry, with those of the strategy. What the entry cannot tell is left out or zero. Throws when
/// its name cannot be read, and when a removable volume fails for another reason than its medium not being ready.
std::unique_ptr<Kiv::Construction::Unit> BuildFileAttributes(const FileItemContext& context, const ItemKey& itemKey,
                                                             const std::shared_ptr<VfsEntry>& entry,
                                                             const ItemKey& secondKey);

}  // namespace PvxFileItemProvider
