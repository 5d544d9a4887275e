#pragma once

#include "dto/describe.h"

/// Restoring a virtual machine as a whole.
namespace Dto::VmRestore {

inline const auto VM_DISK_CONFIGURATION = Type("MigrationManagement::VMDiskConfiguration");
inline const auto VM_TARGET_LOCATION = Type("MigrationManagement::VmTargetLocation");
inline const auto HARDWARE_CONFIGURATION = Type("MigrationManagement::HardwareConfiguration");
inline const auto RESTORE_ENTIRE_VM_PARAMETERS = Type("MigrationManagement::RestoreEntireVmParameters");

}  // namespace Dto::VmRestore
