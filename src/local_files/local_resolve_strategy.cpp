/*
 * Decides which local type an entry gets and which types can hold others. The constructor makes
 * the three item types once, with the root key's type as parent of the file-system roots. After
 * that an entry is sorted by its kind and native path alone, tested for root, then file, then
 * folder.
 */
#include "local_files/local_resolve_strategy.h"

#include <utility>

#include "common/safe_assert.h"
#include "local_files/local_item_types.h"

namespace PvxFileItemProvider {
namespace {

namespace Files = FileManagement::Addon;

constexpr char SOURCE_PATH[] =
    "enterprise/managers/vosk/providers/file_item_provider/local/impl/local_resolve_strategy";

}  // namespace

bool IsFileSystemRoot(std::int32_t kind, const Common::String& path) {
  // "/" is a root whatever its kind. The `cmp` functions compare by value, so a negative kind is
  // not converted to a large unsigned number, whatever the constants' type.
  return path == Common::StringView(u"/") || (std::cmp_greater_equal(kind, Files::ENTRY_KIND_FIRST_VOLUME) &&
                                              std::cmp_less_equal(kind, Files::ENTRY_KIND_LAST_VOLUME));
}

LocalResolveStrategy::LocalResolveStrategy(Kiv::Construction::UnitFactory* unitFactory,
                                           const std::vector<ItemKey>& rootKeys, const Common::String& rootPath,
                                           std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> builder)
    : FsResolveStrategyBase(unitFactory, rootKeys, rootPath, std::move(builder)) {
  AssertOneRootKey(rootKeys, SOURCE_PATH, 33);
  // `GetRootTypeIds` needs the base class, which is constructed by now.
  fileSysRootType_ = MakeFileSysRootType(GetRootTypeIds(), unitFactory);
  dirType_ = MakeDirType(unitFactory);
  fileType_ = MakeFileType(unitFactory);
}

std::string LocalResolveStrategy::GetItemTypeId(const VfsEntry& entry) const {
  const std::int32_t kind = GetEntryKind(entry);
  // Must come first: "/" would otherwise be sorted by its kind, for example as a folder.
  if (IsFileSystemRoot(kind, GetEntryNativePath(entry)))
    return FileSysRootTypeId();
  // Leaves only the folder kind and those above it for the switch.
  if (std::cmp_less(kind, Files::ENTRY_KIND_FOLDER))
    return FileTypeId();

  switch (kind) {
    case Files::ENTRY_KIND_LOCAL_ROOT:
      return GetRootKey().GetType();
    case Files::ENTRY_KIND_FOLDER:
    case Files::ENTRY_KIND_SPECIAL_FOLDER:
      return DirTypeId();
    default:
      Common::AssertFailed("!\"Unsupported item type! Returning default TypeID.\"", SOURCE_PATH, 66);
      return DirTypeId();
  }
}

bool LocalResolveStrategy::IsContainerType(const std::string& typeId) const {
  // The type of the root key is absent here, since `EnsureParentTypeSupported` accepts root types
  // by a test of its own.
  return typeId == DirTypeId() || typeId == FileSysRootTypeId();
}

}  // namespace PvxFileItemProvider
