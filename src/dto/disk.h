#pragma once

#include "dto/describe.h"

/// Disks, volumes and the operations on them.
namespace Dto::Disk {

inline const auto FILE_SYSTEM = Type("DiskManagement::FileSystem");
inline const auto VOLUME = Type("DiskManagement::Volume");
inline const auto SUB_DISK = Type("DiskManagement::SubDisk");
inline const auto SPACE = Type("DiskManagement::Space");
inline const auto DISK = Type("DiskManagement::Disk");
inline const auto DISK_GROUP = Type("DiskManagement::DiskGroup");
inline const auto VERSION = Type("DiskManagement::Version");
inline const auto OPERATING_SYSTEM_VERSION_INFORMATION = Type("DiskManagement::OperatingSystemVersionInformation");
inline const auto OPERATING_SYSTEM = Type("DiskManagement::OperatingSystem");
inline const auto COMPUTER = Type("DiskManagement::Computer");
inline const auto COMPUTER_IDENTIFIER = Type("DiskManagement::ComputerIdentifier");
inline const auto VIEW = Type("DiskManagement::View");
inline const auto BACKUP_PARAMETERS = Type("DiskManagement::BackupParameters");
inline const auto SMART_SPACE = Type("DiskManagement::SmartSpace");
inline const auto RANGE = Type("DiskManagement::Range");
inline const auto ANALYSIS = Type("DiskManagement::Analysis");
inline const auto ALIGNMENT_SETTINGS = Type("DiskManagement::AlignmentSettings");
inline const auto CONTEXT = Type("DiskManagement::Context");
inline const auto OPERATION = Type("DiskManagement::Operation");
inline const auto COPY_DISK_OPTIONS = Type("DiskManagement::CopyDiskOptions");
inline const auto DRIVER_STORAGE = Type("DiskManagement::DriverStorage");
inline const auto FORCED_DRIVER = Type("DiskManagement::ForcedDriver");
inline const auto APPLY_DRIVERS_OPTIONS = Type("DiskManagement::ApplyDriversOptions");
inline const auto INSTALL_MACOS_OPTIONS = Type("DiskManagement::InstallMacosOptions");
inline const auto FILE_OPERATION = Type("DiskManagement::FileOperation");
inline const auto INSTALL_FILES_OPTIONS = Type("DiskManagement::InstallFilesOptions");
inline const auto RESTORE_BACKUP_OPTIONS = Type("DiskManagement::RestoreBackupOptions");
inline const auto BACKUP_OBJECT = Type("DiskManagement::BackupObject");
inline const auto OBJECT_SELECTION_RULES = Type("DiskManagement::ObjectSelectionRules");
inline const auto CHECKPOINT = Type("DiskManagement::Checkpoint");
inline const auto DISKS_AUTOMAP_OPTIONS = Type("DiskManagement::DisksAutomapOptions");
inline const auto VOLUMES_AUTOMAP_OPTIONS = Type("DiskManagement::VolumesAutomapOptions");
inline const auto TARGET_SPACE = Type("DiskManagement::TargetSpace");
inline const auto TARGET_DISK = Type("DiskManagement::TargetDisk");
inline const auto CONVERT_DISK_OPTIONS = Type("DiskManagement::ConvertDiskOptions");
inline const auto COPY_DISK_ANALYSIS = Type("DiskManagement::CopyDiskAnalysis");
inline const auto DISK_OPERATION_RESULT = Type("DiskManagement::DiskOperationResult");

inline const auto BACKUP_PARAMETERS_FIELDS = Fields({
    {"Password", {OBSCURED}},
    {"LoginCredentials", {OBSCURED}},
});

inline const auto RESTORE_BACKUP_OPTIONS_FIELDS = Fields({
    {"Password", {OBSCURED}},
    {"LoginCredentials", {OBSCURED}},
});

}  // namespace Dto::Disk
