// Including a domain is what builds its descriptions at load and releases them at unload, in this order.

// clang-format off
#include "dto/plan.h"
#include "dto/schedule.h"
#include "dto/protection_set.h"
#include "dto/policy.h"
#include "dto/configuration.h"
#include "dto/schedule_management.h"
#include "dto/scripts.h"
#include "dto/security.h"
#include "dto/time.h"
#include "dto/user.h"
#include "dto/item_key.h"
#include "dto/migration.h"
#include "dto/vm_restore.h"
#include "dto/disk.h"
#include "dto/crypto.h"
#include "dto/credentials.h"
// clang-format on
