#pragma once

#include "dto/describe.h"

/// Backup policies.
namespace Dto::Policy {

inline const auto SOURCE_DISK_INFO = Type("PolicyManagement::SourceDiskInfo");
inline const auto SOURCE_FILE_INFO = Type("PolicyManagement::SourceFileInfo");
inline const auto SOURCE_CONTENT_INFO = Type("PolicyManagement::SourceContentInfo");
inline const auto DESTINATION_INFO = Type("PolicyManagement::DestinationInfo");
inline const auto BACKUP_KIND = Type("PolicyManagement::BackupKind");
inline const auto BACKUP_SCHEDULE_ITEM = Type("PolicyManagement::BackupScheduleItem");
inline const auto BACKUP_SCHEDULE = Type("PolicyManagement::BackupSchedule");
inline const auto SYNTHETIC_BACKUP_OPTIONS = Type("PolicyManagement::SyntheticBackupOptions");
inline const auto BACKUP_RETENTION_RULES = Type("PolicyManagement::BackupRetentionRules");
inline const auto BACKUP_SCHEME_PARAMS = Type("PolicyManagement::BackupSchemeParams");
inline const auto BACKUP_SCHEME_INFO = Type("PolicyManagement::BackupSchemeInfo");
inline const auto STARTUP_EVENTS = Type("PolicyManagement::StartupEvents");
inline const auto ARCHIVE_VALIDATION_INFO = Type("PolicyManagement::ArchiveValidationInfo");
inline const auto CONVERSION_TO_VM_INFO = Type("PolicyManagement::ConversionToVMInfo");
inline const auto POLICY_STATISTICS = Type("PolicyManagement::PolicyStatistics");
inline const auto CENTRALIZED_DISK_BACKUP_RULE = Type("PolicyManagement::CentralizedDiskBackupRule");
inline const auto GROUP_VM_BACKUP_RULE = Type("PolicyManagement::GroupVmBackupRule");
inline const auto CENTRALIZED_FILE_BACKUP_RULE = Type("PolicyManagement::CentralizedFileBackupRule");
inline const auto POLICY = Type("PolicyManagement::Policy");
inline const auto INSTANCE_POLICY_INFO = Type("PolicyManagement::InstancePolicyInfo");

inline const auto CONVERSION_TO_VM_INFO_FIELDS = Fields({
    {"VirtualMachineName", {TEMPLATE_INSTANTIATION}},
});

}  // namespace Dto::Policy
