#include "local_files/fs_resolve_strategy_base.h"

#include <utility>

#include "common/safe_assert.h"

namespace PvxFileItemProvider {
namespace {

constexpr char SOURCE_PATH[] =
    "enterprise/managers/vosk/providers/file_item_provider/local/fs_resolve_strategy_base/fs_resolve_strategy_base";

}  // namespace

FsResolveStrategyBase::FsResolveStrategyBase(Kiv::Construction::UnitFactory*, const std::vector<ItemKey>& rootKeys,
                                             const Common::String& rootPath,
                                             std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> builder)
    : ResolveStrategyBase(rootKeys, rootPath, std::move(builder)) {
  AssertOneRootKey(rootKeys, SOURCE_PATH, 51);
}

void FsResolveStrategyBase::EnumerateItemTypes(Vosk::Zmk::ItemTypeConsumer& consumer) const {
  consumer.Consume(fileSysRootType_);
  consumer.Consume(dirType_);
  consumer.Consume(fileType_);
}

Common::String FsResolveStrategyBase::GetLocalId(const VfsEntry& entry, const ItemKey&) const {
  return GetEntryPath(entry);
}

ItemKey FsResolveStrategyBase::GetItemKey(const std::shared_ptr<VfsEntry>& entry) const {
  std::shared_ptr<VfsEntry> parent;
  Common::ThrowIfFailed(entry->GetParent(parent));
  if (!parent || std::cmp_equal(GetEntryKind(*parent), FileManagement::Addon::ENTRY_KIND_LOCAL_ROOT))
    return GetRootKey();
  return {GetEntryPath(*parent), GetItemTypeId(*parent)};
}

void FsResolveStrategyBase::AssertOneRootKey(const std::vector<ItemKey>& rootKeys, const char* file, int line) {
  if (rootKeys.size() != 1) {
    Common::AssertFailed("rootItemKeysList.size() == 1 && \"Currently only the one root item should be available\"",
                         file, line);
  }
}

}  // namespace PvxFileItemProvider
