#pragma once

#include "dto/describe.h"

/// The options of operations, machines and servers.
namespace Dto::Configuration {

inline const auto LOGON = Type("Connectivity::Logon");

inline const auto TRACE_CONFIGURATION = Type("ConfigurationManagement::TraceConfiguration");
inline const auto SNMP_TRACE_CONFIGURATION = Type("ConfigurationManagement::SnmpTraceConfiguration");
inline const auto EVENT_TRACE_CONFIGURATION = Type("ConfigurationManagement::EventTraceConfiguration");
inline const auto COMMON_NOTIFY_CONFIGURATION = Type("ConfigurationManagement::CommonNotifyConfiguration");
inline const auto REBOOT_SYSINFO_CONFIGURATION = Type("ConfigurationManagement::RebootSysinfoConfiguration");
inline const auto ERROR_CONFIGURATION = Type("ConfigurationManagement::ErrorConfiguration");
inline const auto EMAIL_NOTIFY_CONFIGURATION = Type("ConfigurationManagement::EmailNotifyConfiguration");
inline const auto NOTIFICATION_CONFIGURATION = Type("ConfigurationManagement::NotificationConfiguration");
inline const auto DISASTER_RECOVERY_PLAN_CONFIGURATION =
    Type("ConfigurationManagement::DisasterRecoveryPlanConfiguration");
inline const auto ARCHIVE_PROTECTION_CONFIGURATION = Type("ConfigurationManagement::ArchiveProtectionConfiguration");
inline const auto COMPRESSION_LEVEL_CONFIGURATION = Type("ConfigurationManagement::CompressionLevelConfiguration");
inline const auto BACKUP_ERROR_CONFIGURATION = Type("ConfigurationManagement::BackupErrorConfiguration");
inline const auto FILE_SECURITY_CONFIGURATION = Type("ConfigurationManagement::FileSecurityConfiguration");
inline const auto ARCHIVE_FILE_SECURITY_CONFIGURATION =
    Type("ConfigurationManagement::ArchiveFileSecurityConfiguration");
inline const auto PRIORITY_CONFIGURATION = Type("ConfigurationManagement::PriorityConfiguration");
inline const auto SNAPSHOT_STORAGE_CONFIGURATION = Type("ConfigurationManagement::SnapshotStorageConfiguration");
inline const auto LVM_SNAPSHOTS_CONFIGURATION = Type("ConfigurationManagement::LvmSnapshotsConfiguration");
inline const auto VOLUME_CONFIGURATION = Type("ConfigurationManagement::VolumeConfiguration");
inline const auto INTERMEDIATE_LOCATION_CONFIGURATION =
    Type("ConfigurationManagement::IntermediateLocationConfiguration");
inline const auto INCREMENTAL_BACKUP_CONFIGURATION = Type("ConfigurationManagement::IncrementalBackupConfiguration");
inline const auto ARCHIVE_SPLITTING_CONFIGURATION = Type("ConfigurationManagement::ArchiveSplittingConfiguration");
inline const auto MEDIA_COMPONENTS_CONFIGURATION = Type("ConfigurationManagement::MediaComponentsConfiguration");
inline const auto FTP_CONNECTION_CONFIGURATION = Type("ConfigurationManagement::FtpConnectionConfiguration");
inline const auto EJECTING_RULES = Type("ConfigurationManagement::EjectingRules");
inline const auto ADDITIONAL_BACKUP_CONFIGURATION = Type("ConfigurationManagement::AdditionalBackupConfiguration");
inline const auto ADDITIONAL_RESTORE_CONFIGURATION = Type("ConfigurationManagement::AdditionalRestoreConfiguration");
inline const auto VM_POWER_MANAGEMENT_CONFIGURATION = Type("ConfigurationManagement::VMPowerManagementConfiguration");
inline const auto SPEED_CONFIGURATION = Type("ConfigurationManagement::SpeedConfiguration");
inline const auto COMMAND_CONFIGURATION = Type("ConfigurationManagement::CommandConfiguration");
inline const auto PRE_POST_COMMAND_CONFIGURATION = Type("ConfigurationManagement::PrePostCommandConfiguration");
inline const auto FILE_LEVEL_BACKUP_SNAPSHOT_CONFIGURATION =
    Type("ConfigurationManagement::FileLevelBackupSnapshotConfiguration");
inline const auto SCHEDULER_TASK_START_CONDITIONS = Type("ConfigurationManagement::SchedulerTaskStartConditions");
inline const auto SCHEDULER_TASK_FAILURE_HANDLING = Type("ConfigurationManagement::SchedulerTaskFailureHandling");
inline const auto EXCLUSIONS_INFO = Type("ConfigurationManagement::ExclusionsInfo");
inline const auto INITIAL_SEEDING_CONFIGURATION = Type("ConfigurationManagement::InitialSeedingConfiguration");
inline const auto PROXY_SERVER_CONFIGURATION = Type("ConfigurationManagement::ProxyServerConfiguration");
inline const auto GENERAL_ONLINE_BACKUP_CONFIGURATION =
    Type("ConfigurationManagement::GeneralOnlineBackupConfiguration");
inline const auto ONLINE_BACKUP_CONFIGURATION = Type("ConfigurationManagement::OnlineBackupConfiguration");
inline const auto SIMULTANEOUS_BACKUPS_CONFIGURATION =
    Type("ConfigurationManagement::SimultaneousBackupsConfiguration");
inline const auto BACKUP_CATALOGING_CONFIGURATION = Type("ConfigurationManagement::BackupCatalogingConfiguration");
inline const auto FORENSIC_CONFIGURATION = Type("ConfigurationManagement::ForensicConfiguration");
inline const auto DISK_BACKUP_CONFIGURATION = Type("ConfigurationManagement::DiskBackupConfiguration");
inline const auto VM_SNAPSHOT_CONFIGURATION = Type("ConfigurationManagement::VMSnapshotConfiguration");
inline const auto VM_BACKUP_CONFIGURATION = Type("ConfigurationManagement::VMBackupConfiguration");
inline const auto OXNE_BACKUP_CONFIGURATION = Type("ConfigurationManagement::OxneBackupConfiguration");
inline const auto NO_BACKUP_FOR_X_DAYS_ALERT = Type("ConfigurationManagement::NoBackupForXDaysAlert");
inline const auto ALERTS_CONFIGURATION = Type("ConfigurationManagement::AlertsConfiguration");
inline const auto TAPE_DEVICE = Type("ConfigurationManagement::TapeDevice");
inline const auto MULTISTREAMING_OPTIONS = Type("ConfigurationManagement::MultistreamingOptions");
inline const auto MULTIPLEXING_OPTIONS = Type("ConfigurationManagement::MultiplexingOptions");
inline const auto TAPE_BACKUP_CONFIGURATION = Type("ConfigurationManagement::TapeBackupConfiguration");
inline const auto SCHEDULING_CONFIGURATION = Type("ConfigurationManagement::SchedulingConfiguration");
inline const auto TASK_EXECUTION_WINDOW_CONFIGURATION =
    Type("ConfigurationManagement::TaskExecutionWindowConfiguration");
inline const auto TASK_EXECUTION_WINDOW_PRESET = Type("ConfigurationManagement::TaskExecutionWindowPreset");
inline const auto TASK_EXECUTION_WINDOW_TIMETABLE_ITEM =
    Type("ConfigurationManagement::TaskExecutionWindowTimetableItem");
inline const auto TASK_EXECUTION_WINDOW_CONFIGURATION_EX =
    Type("ConfigurationManagement::TaskExecutionWindowConfigurationEx");
inline const auto CDP_CONFIGURATION = Type("ConfigurationManagement::CdpConfiguration");
inline const auto BACKUP_CONFIGURATION = Type("ConfigurationManagement::BackupConfiguration");
inline const auto DISK_RESTORE_CONFIGURATION = Type("ConfigurationManagement::DiskRestoreConfiguration");
inline const auto FILE_RESTORE_CONFIGURATION = Type("ConfigurationManagement::FileRestoreConfiguration");
inline const auto RESTORE_CONFIGURATION = Type("ConfigurationManagement::RestoreConfiguration");
inline const auto BEHAVIOR_CONFIGURATION = Type("ConfigurationManagement::BehaviorConfiguration");
inline const auto PROTECTION_CONFIGURATION = Type("ConfigurationManagement::ProtectionConfiguration");
inline const auto RETENTIONS_CONFIGURATION = Type("ConfigurationManagement::RetentionsConfiguration");
inline const auto GENERAL_PROTECTION_CONFIGURATION = Type("ConfigurationManagement::GeneralProtectionConfiguration");
inline const auto GENERAL_CONFIGURATION = Type("ConfigurationManagement::GeneralConfiguration");
inline const auto SYNC_CONFIGURATION = Type("ConfigurationManagement::SyncConfiguration");
inline const auto WOL_PROXY_CONFIGURATION = Type("ConfigurationManagement::WolProxyConfiguration");
inline const auto CUSTOMER_EXPERIENCE_CONFIGURATION = Type("ConfigurationManagement::CustomerExperienceConfiguration");
inline const auto CENTRALIZED_CONFIGURATION = Type("ConfigurationManagement::CentralizedConfiguration");
inline const auto MACHINE_MANAGEMENT_CONFIGURATION = Type("ConfigurationManagement::MachineManagementConfiguration");
inline const auto SIMULTANEOUS_BACKUPS_LIMITS_CONFIGURATION =
    Type("ConfigurationManagement::SimultaneousBackupsLimitsConfiguration");
inline const auto MANAGED_MACHINE_CONFIGURATION = Type("ConfigurationManagement::ManagedMachineConfiguration");
inline const auto STORAGE_SERVER_CONFIGURATION = Type("ConfigurationManagement::StorageServerConfiguration");
inline const auto ULVO_REPORTING_CONFIGURATION = Type("ConfigurationManagement::UlvoReportingConfiguration");
inline const auto ULVO_CONFIGURATION = Type("ConfigurationManagement::UlvoConfiguration");
inline const auto APPLIANCE_DEPLOYMENT_PARAMS = Type("ConfigurationManagement::ApplianceDeploymentParams");
inline const auto INSTANCE_BINDING = Type("ConfigurationManagement::InstanceBinding");
inline const auto APPLIANCE_BINDING_PARAMS = Type("ConfigurationManagement::ApplianceBindingParams");
inline const auto APPLIANCE_DEPLOYMENT_CONFIGURATION =
    Type("ConfigurationManagement::ApplianceDeploymentConfiguration");
inline const auto APPLIANCE_BINDING_CONFIGURATION = Type("ConfigurationManagement::ApplianceBindingConfiguration");
inline const auto VM_CENTRALIZED_CONFIGURATION = Type("ConfigurationManagement::VMCentralizedConfiguration");
inline const auto VIRT_APPLIANCE_VM_CONFIGURATION = Type("ConfigurationManagement::VirtApplianceVmConfiguration");
inline const auto VIRT_SYSTEM_CONFIGURATION = Type("ConfigurationManagement::VirtSystemConfiguration");
inline const auto RETENTION_LIMIT = Type("ConfigurationManagement::RetentionLimit");
inline const auto NO_CLEANUP_RETENTION_RULES = Type("ConfigurationManagement::NoCleanupRetentionRules");
inline const auto SIMPLE_CLEANUP_RETENTION_RULES = Type("ConfigurationManagement::SimpleCleanupRetentionRules");
inline const auto GFS_RETENTION_RULES = Type("ConfigurationManagement::GfsRetentionRules");
inline const auto RETENTION_RULES_CONFIGURATION = Type("ConfigurationManagement::RetentionRulesConfiguration");
inline const auto ACCEPTED_ALERTS_CLEANUP = Type("ConfigurationManagement::AcceptedAlertsCleanup");
inline const auto INACTIVE_ALERTS_ACCEPTANCE = Type("ConfigurationManagement::InactiveAlertsAcceptance");
inline const auto ALERT_CLEANUP_RULES = Type("ConfigurationManagement::AlertCleanupRules");
inline const auto IMMEDIATE_ALERTS_NOTIFICATION = Type("ConfigurationManagement::ImmediateAlertsNotification");
inline const auto ALERTS_REPORT_NOTIFICATION = Type("ConfigurationManagement::AlertsReportNotification");
inline const auto ALERT_EMAIL_NOTIFICATION = Type("ConfigurationManagement::AlertEmailNotification");
inline const auto ALERT_TIME_BASED_OPTION = Type("ConfigurationManagement::AlertTimeBasedOption");
inline const auto ALERT_CONFIGURATION = Type("ConfigurationManagement::AlertConfiguration");
inline const auto INACTIVITY_SETTINGS = Type("ConfigurationManagement::InactivitySettings");
inline const auto REPLICATION_CONFIGURATION = Type("ConfigurationManagement::ReplicationConfiguration");
inline const auto DISK_MANAGEMENT_CONFIGURATION = Type("ConfigurationManagement::DiskManagementConfiguration");
inline const auto IQRO_CONFIGURATION = Type("ConfigurationManagement::IqroConfiguration");
inline const auto CONFIGURATION_SAVED_EVENT_DATA = Type("ConfigurationManagement::ConfigurationSavedEventData");
inline const auto ACTIVITY_RETENTION_CONFIGURATION = Type("ConfigurationManagement::ActivityRetentionConfiguration");
inline const auto CATALOG_CONFIGURATION = Type("ConfigurationManagement::CatalogConfiguration");

inline const auto LOGON_FIELDS = Fields({
    {"User", {OBSCURED}},
    {"Password", {OBSCURED}},
});

}  // namespace Dto::Configuration
