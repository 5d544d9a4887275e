#pragma once

#include "dto/describe.h"

/// The schedules and backup schemes of a plan.
namespace Dto::Schedule {

inline const auto SCHEDULE = Type("Vosk::Dto::Schedule");
inline const auto BACKUP_SCHEME = Type("Vosk::Dto::BackupScheme");
inline const auto BACKUP_NOW_PARAMETERS = Type("Vosk::Dto::BackupNowParameters");
inline const auto TOWER_OF_HANOI_PARAMETERS = Type("Vosk::Dto::TowerOfHanoiParameters");
inline const auto GFS_PARAMETERS = Type("Vosk::Dto::GfsParameters");
inline const auto BACKUP_SCHEDULE_ITEM = Type("Vosk::Dto::BackupScheduleItem");
inline const auto SIMPLE_PARAMETERS = Type("Vosk::Dto::SimpleParameters");
inline const auto CUSTOM_PARAMETERS = Type("Vosk::Dto::CustomParameters");
inline const auto DATE_TIME = Type("Vosk::Dto::DateTime");
inline const auto RUN_ONCE_PARAMETERS = Type("Vosk::Dto::RunOnceParameters");
inline const auto STAGING_RULES = Type("Vosk::Dto::StagingRules");
inline const auto STAGING_CONFIGURATION = Type("Vosk::Dto::StagingConfiguration");

inline const auto SCHEDULE_FIELDS = Fields({
    {"ID", {PRIMARY_KEY, PROTECTION_SCHEDULE}},
});

}  // namespace Dto::Schedule
