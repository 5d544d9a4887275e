#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

/// Shows the median of each benchmark and keeps it, to be set against another from the same run.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;

  /// Prints "NAME VALUE"; nothing when a filter has left one of the two out.
  void PrintRatio(const std::string& name, const std::string& measured, const std::string& base) const;

 private:
  std::map<std::string, double> medians_;
};

}  // namespace Bench
