#pragma once

#include "dto/describe.h"

/// Protection plans and their stages.
namespace Dto::Plan {

inline const auto STAGE = Type("Vosk::Dto::Stage");
inline const auto DATA_ROUTE = Type("Vosk::Dto::DataRoute");
inline const auto COMMON_PROTECTION_PARAMETERS = Type("Vosk::Dto::CommonProtectionParameters");
inline const auto PROTECTION_OPTIONS = Type("Vosk::Dto::ProtectionOptions");
inline const auto PROTECTION_PLAN = Type("Vosk::Dto::ProtectionPlan");
inline const auto BACKUP_PLAN = Type("Vosk::Dto::BackupPlan");
inline const auto BACKUP_KIND = Type("Vosk::Dto::BackupKind");

inline const auto STAGE_FIELDS = Fields({
    {"LocationUri", {CDP_AFFECTING, TEMPLATE_INSTANTIATION, TemplateProhibitedExclusions("\\/:")}},
    {"ArchiveName", {TEMPLATE_INSTANTIATION, CDP_AFFECTING}},
    {"ArchiveDisplayName", {TEMPLATE_INSTANTIATION}},
    {"Configuration", {TASK_AFFECTING}},
    {"ValidationOptions", {TASK_AFFECTING}},
    {"LocationScript", {TemplateSource("Location Script")}},
});

inline const auto DATA_ROUTE_FIELDS = Fields({
    {"MaintenanceWindow", {TASK_AFFECTING}},
});

inline const auto COMMON_PROTECTION_PARAMETERS_FIELDS = Fields({
    {"Account", {TASK_AFFECTING}},
});

inline const auto PROTECTION_OPTIONS_FIELDS = Fields({
    {"BackupOptions", {TASK_AFFECTING}},
});

inline const auto PROTECTION_PLAN_FIELDS = Fields({
    {"ID", {PRIMARY_KEY}},
    {"Name", {TemplateSource("Plan Name")}},
    {"Scheme", {TASK_AFFECTING}},
    {"Enabled", {TASK_AFFECTING}},
});

}  // namespace Dto::Plan
