#pragma once

#include "dto/describe.h"

/// What a plan protects.
namespace Dto::ProtectionSet {

inline const auto PROTECTION_SOURCE = Type("Vosk::Dto::ProtectionSource");
inline const auto BACKUP_SOURCE = Type("Vosk::Dto::BackupSource");
inline const auto PROTECTION_SET_OPTIONS = Type("Vosk::Dto::ProtectionSetOptions");
inline const auto PROTECTION_SET = Type("Vosk::Dto::ProtectionSet");
inline const auto BACKUP_SET = Type("Vosk::Dto::BackupSet");

}  // namespace Dto::ProtectionSet
