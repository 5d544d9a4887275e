#pragma once

#include "dto/describe.h"

/// Scripts and their results.
namespace Dto::Scripts {

inline const auto SCRIPT = Type("Core::Scripts::Dto::Script");
inline const auto RESULT = Type("Core::Scripts::Dto::Result");

}  // namespace Dto::Scripts
