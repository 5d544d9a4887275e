/*
 * Picks the median out of a benchmark's aggregates, the one row it prints, and later divides two
 * kept medians.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>

namespace Bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.aggregate_name == "median") {
      // Counts in the run's own unit, so both sides of a ratio must share one.
      medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      ConsoleReporter::ReportRuns({run});
    }
  }
}

void RatioReporter::PrintRatio(const std::string& name, const std::string& measured, const std::string& base) const {
  if (medians_.contains(measured) && medians_.contains(base))
    std::printf("%s %.2f\n", name.c_str(), medians_.at(measured) / medians_.at(base));
}

}  // namespace Bench
