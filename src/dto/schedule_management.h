#pragma once

#include "dto/describe.h"

/// The scheduler's calendars, alarms and conditions.
namespace Dto::ScheduleManagement {

inline const auto TIME_OF_DAY = Type("ScheduleManagement::TimeOfDay");
inline const auto DATE = Type("ScheduleManagement::Date");
inline const auto REPEAT_DURING_DAY = Type("ScheduleManagement::RepeatDuringDay");
inline const auto DAILY_CALENDAR = Type("ScheduleManagement::DailyCalendar");
inline const auto WEEKLY_CALENDAR = Type("ScheduleManagement::WeeklyCalendar");
inline const auto MONTHLY_DATE = Type("ScheduleManagement::MonthlyDate");
inline const auto MONTHLY_DAY_OF_WEEK = Type("ScheduleManagement::MonthlyDayOfWeek");
inline const auto MONTHLY_PERIODIC_DATE_PERIODIC = Type("ScheduleManagement::MonthlyPeriodicDatePeriodic");
inline const auto MONTHLY_PERIODIC_DATE_MASK = Type("ScheduleManagement::MonthlyPeriodicDateMask");
inline const auto MONTHLY_PERIODIC_DAY_OF_WEEK = Type("ScheduleManagement::MonthlyPeriodicDayOfWeek");
inline const auto MONTHLY_MASK_DATE_PERIODIC = Type("ScheduleManagement::MonthlyMaskDatePeriodic");
inline const auto LOGON_ALARM = Type("ScheduleManagement::LogonAlarm");
inline const auto LOGOFF_ALARM = Type("ScheduleManagement::LogoffAlarm");
inline const auto TIME_DISTRIBUTION_PARAMETERS = Type("ScheduleManagement::TimeDistributionParameters");
inline const auto TIME_ALARM = Type("ScheduleManagement::TimeAlarm");
inline const auto STARTUP_ALARM = Type("ScheduleManagement::StartupAlarm");
inline const auto SHUTDOWN_ALARM = Type("ScheduleManagement::ShutdownAlarm");
inline const auto REBOOT_ALARM = Type("ScheduleManagement::RebootAlarm");
inline const auto POWER_OFF_ALARM = Type("ScheduleManagement::PowerOffAlarm");
inline const auto SPACE_CHANGE_ALARM = Type("ScheduleManagement::SpaceChangeAlarm");
inline const auto TIME_SINCE_TASK_FINISHED_ALARM = Type("ScheduleManagement::TimeSinceTaskFinishedAlarm");
inline const auto TIME_SINCE_LAST_POLICY_BACKUP_ALARM = Type("ScheduleManagement::TimeSinceLastPolicyBackupAlarm");
inline const auto ONCE_ALARM = Type("ScheduleManagement::OnceAlarm");
inline const auto APPLICATION_INSTALL_ALARM = Type("ScheduleManagement::ApplicationInstallAlarm");
inline const auto EVENT_LOG_MESSAGE_ALARM = Type("ScheduleManagement::EventLogMessageAlarm");
inline const auto CUSTOM_ALARM = Type("ScheduleManagement::CustomAlarm");
inline const auto ONCE_A_DAY_CONDITION = Type("ScheduleManagement::OnceADayCondition");
inline const auto ALL_USERS_IDLE_CONDITION = Type("ScheduleManagement::AllUsersIdleCondition");
inline const auto DESTINATION_AVAILABLE_CONDITION = Type("ScheduleManagement::DestinationAvailableCondition");
inline const auto TIME_INTERVAL_CONDITION = Type("ScheduleManagement::TimeIntervalCondition");
inline const auto ALL_LOGGED_OFF_CONDITION = Type("ScheduleManagement::AllLoggedOffCondition");
inline const auto TIME_SINCE_LAST_POLICY_BACKUP_CONDITION =
    Type("ScheduleManagement::TimeSinceLastPolicyBackupCondition");
inline const auto ONCE_IN_LIFE_CONDITION = Type("ScheduleManagement::OnceInLifeCondition");
inline const auto POWER_CABLE_PLUGGED_IN_CONDITION = Type("ScheduleManagement::PowerCablePluggedInCondition");
inline const auto NOT_ON_METERED_CONNECTION_CONDITION = Type("ScheduleManagement::NotOnMeteredConnectionCondition");
inline const auto NOT_ON_BANNED_WIFI_CONDITION = Type("ScheduleManagement::NotOnBannedWiFiCondition");
inline const auto BATTERY_LEVEL_ENOUGH_CONDITION = Type("ScheduleManagement::BatteryLevelEnoughCondition");
inline const auto IP_RANGES_MATCHED_CONDITION = Type("ScheduleManagement::IPRangesMatchedCondition");
inline const auto SCHEDULE = Type("ScheduleManagement::Schedule");
inline const auto CAPABILITIES = Type("ScheduleManagement::Capabilities");

}  // namespace Dto::ScheduleManagement
