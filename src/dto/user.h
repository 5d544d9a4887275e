#pragma once

#include "dto/describe.h"

/// Users.
namespace Dto::User {

inline const auto USER = Type("Core::User");

}  // namespace Dto::User
