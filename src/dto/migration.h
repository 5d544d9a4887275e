#pragma once

#include "dto/describe.h"

/// Backing up, restoring and converting virtual machines.
namespace Dto::Migration {

inline const auto VM_VOLUME = Type("MigrationManagement::VMVolume");
inline const auto VM_DISK_METADATA_KEY = Type("MigrationManagement::VMDiskMetadataKey");
inline const auto VM_DISK_METADATA = Type("MigrationManagement::VMDiskMetadata");
inline const auto VM_DISK = Type("MigrationManagement::VMDisk");
inline const auto SERVICE = Type("MigrationManagement::Service");
inline const auto VM_INFORMATION = Type("MigrationManagement::VMInformation");
inline const auto BACKUP_PARAMETERS = Type("MigrationManagement::BackupParameters");
inline const auto UPDATE_BACKUP_PARAMETERS = Type("MigrationManagement::UpdateBackupParameters");
inline const auto RESTORE_PARAMETERS = Type("MigrationManagement::RestoreParameters");
inline const auto NETWORK_ADAPTER = Type("MigrationManagement::NetworkAdapter");
inline const auto NETWORK_SETTINGS = Type("MigrationManagement::NetworkSettings");
inline const auto SOURCE_IMAGE = Type("MigrationManagement::SourceImage");
inline const auto DISK_VOLUME = Type("MigrationManagement::DiskVolume");
inline const auto VIRTUAL_DISK = Type("MigrationManagement::VirtualDisk");
inline const auto ADDITIONAL_VM_PARAMETERS = Type("MigrationManagement::AdditionalVmParameters");
inline const auto VM_CONFIGURATION = Type("MigrationManagement::VMConfiguration");
inline const auto VM_BACKUP_PARAMETERS = Type("MigrationManagement::VMBackupParameters");
inline const auto VM_RESTORE_PARAMETERS = Type("MigrationManagement::VMRestoreParameters");
inline const auto VM_INFO = Type("MigrationManagement::VMInfo");
inline const auto DISK_LAYOUT_HINT = Type("MigrationManagement::DiskLayoutHint");
inline const auto CONVERT_ARCHIVE_PARAMETERS = Type("MigrationManagement::ConvertArchiveParameters");

inline const auto CONVERT_ARCHIVE_PARAMETERS_FIELDS = Fields({
    {"ArchivePassword", {OBSCURED}},
});

}  // namespace Dto::Migration
