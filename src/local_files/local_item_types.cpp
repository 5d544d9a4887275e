/*
 * Holds the ids of the local item types and builds the types, which form a tree: file-system
 * roots, folders below them or in each other, and files in either. The three makers differ only in
 * id, nesting and parents, and share one description through `MakeItemType`. The files root has an
 * id but no maker here; its id goes into the root key.
 */
#include "local_files/local_item_types.h"

#include <utility>

#include "kiv/algorithms/utils.h"
#include "local_files/attribute_names.h"
#include "local_files/resolve_properties.h"

namespace PvxFileItemProvider {
namespace {

using Kiv::Construction::UnitFactory;
using Vosk::Zmk::ItemType;

const std::string FILES_ROOT_TYPE_ID = "hxq::file::files_root";
const std::string FILE_SYS_ROOT_TYPE_ID = "hxq::file::file_sys_root";
const std::string DIR_TYPE_ID = "hxq::file::dir";
const std::string FILE_TYPE_ID = "hxq::file::file";

}  // namespace

const std::string& FilesRootTypeId() { return FILES_ROOT_TYPE_ID; }
const std::string& FileSysRootTypeId() { return FILE_SYS_ROOT_TYPE_ID; }
const std::string& DirTypeId() { return DIR_TYPE_ID; }
const std::string& FileTypeId() { return FILE_TYPE_ID; }

std::shared_ptr<ItemType> MakeItemType(const std::string& typeId, bool selfNesting,
                                       const std::vector<std::string>& parentTypeIds, UnitFactory* unitFactory) {
  // Filled before the return statement, which moves it into the type.
  auto description = unitFactory->CreateComposite();
  SetAlternativeNames(*description, {Common::String(LOCATION_KIND_LOCAL)}, unitFactory);
  SetResolveRoots(*description, {FileSysRootTypeId()}, unitFactory);
  // Takes the name of the attribute that carries the path, not a path.
  SetHumanPathRefs(*description, {Common::WidenBytes(ATTRIBUTE_NATIVE_PATH)}, unitFactory);
  Kiv::Util::AddProperty(*description, "SimultaneousBackupEnabled", unitFactory->CreateBoolean(true), *unitFactory);
  return std::make_shared<ItemType>(typeId, selfNesting, parentTypeIds, std::move(description));
}

// The strategy passes the types of its root keys, so for local files the one parent is
// "hxq::file::files_root".
std::shared_ptr<ItemType> MakeFileSysRootType(const std::vector<std::string>& parentTypeIds, UnitFactory* unitFactory) {
  return MakeItemType(FileSysRootTypeId(), /*selfNesting=*/false, parentTypeIds, unitFactory);
}

std::shared_ptr<ItemType> MakeDirType(UnitFactory* unitFactory) {
  // A folder names its own type as a parent too, so folders can nest to any depth.
  return MakeItemType(DirTypeId(), /*selfNesting=*/true, {FileSysRootTypeId(), DirTypeId()}, unitFactory);
}

std::shared_ptr<ItemType> MakeFileType(UnitFactory* unitFactory) {
  // No maker here names the file type as a parent, in line with `IsContainerType`, which rejects
  // it.
  return MakeItemType(FileTypeId(), /*selfNesting=*/false, {DirTypeId(), FileSysRootTypeId()}, unitFactory);
}

}  // namespace PvxFileItemProvider
