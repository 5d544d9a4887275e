#pragma once

/// What has reached the host's tracer during the current test, from the test program and from a loaded library.
/// An assertion report that the test has not taken by its end fails it.

#include <cstdint>
#include <string>
#include <vector>

#include "common/error.h"

namespace Testing {

struct TraceRecord {
  int level = 0;
  std::uint16_t facility = 0;
  std::uint16_t number = 0;
  std::string text;     ///< UTF-8; empty in the record of an error.
  Common::Error error;  ///< A detached copy, which outlives the library that raised it.
};

/// Makes this log the host's tracer.
void StartTraceLog();

/// The records since the last call, without the assertion reports.
std::vector<TraceRecord> TakeTraces();

/// The assertion reports since the last call, each "Assertion failed: EXPRESSION, file FILE, line LINE".
std::vector<std::string> TakeAssertions();

}  // namespace Testing
