#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/string.h"
#include "items/item_type.h"
#include "kiv/unit_factory.h"

namespace PvxFileItemProvider {

// These are built at load: no other file's static initializer may ask for them.
const std::string& FilesRootTypeId();
const std::string& FileSysRootTypeId();
const std::string& DirTypeId();
const std::string& FileTypeId();

// clang-format off
/// The host's names for the places where items lie.
inline constexpr Common::StringView LOCATION_KINDS[] = {
    u"local", u"smb", u"nfs", u"ftp", u"sftp", u"volume", u"disk", u"vm", u"vm_group", u"vm_disk", u"vm_volume",
    u"vm_file", u"vm_resource_pool", u"vm_application", u"vm_project", u"machine", u"machine_group", u"exchange",
    u"exchange_group", u"mssql", u"mssql_group", u"system_state", u"root", u"remote_file", u"file", u"disk_view"};
// clang-format on

inline constexpr Common::StringView LOCATION_KIND_LOCAL = LOCATION_KINDS[0];

/// A type with the description that all local types have.
std::shared_ptr<Vosk::Zmk::ItemType> MakeItemType(const std::string& typeId, bool selfNesting,
                                                  const std::vector<std::string>& parentTypeIds,
                                                  Kiv::Construction::UnitFactory* unitFactory);

std::shared_ptr<Vosk::Zmk::ItemType> MakeFileSysRootType(const std::vector<std::string>& parentTypeIds,
                                                         Kiv::Construction::UnitFactory* unitFactory);
std::shared_ptr<Vosk::Zmk::ItemType> MakeDirType(Kiv::Construction::UnitFactory* unitFactory);
std::shared_ptr<Vosk::Zmk::ItemType> MakeFileType(Kiv::Construction::UnitFactory* unitFactory);

}  // namespace PvxFileItemProvider
