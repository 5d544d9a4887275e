#pragma once

#include "dto/describe.h"

/// Spans of time.
namespace Dto::Time {

inline const auto TIME_PERIOD = Type("Common::TimePeriod");
inline const auto TIME_INTERVAL = Type("Common::TimeInterval");

}  // namespace Dto::Time
