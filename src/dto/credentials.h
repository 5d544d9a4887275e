#pragma once

#include "dto/describe.h"

/// Credentials and logons.
namespace Dto::Credentials {

inline const auto CREDENTIALS = Type("Common::Credentials");

inline const auto LOGON = Type("AccessManagement::Logon");

}  // namespace Dto::Credentials
