#include "tests/support/trace_log.h"

#include <mutex>
#include <utility>

#include "common/error_bytes.h"
#include "common/safe_assert.h"
#include "host/tracer.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

class TraceLog final : public Logging::Tracer {
 public:
  ~TraceLog() override { Host::SetTracer(nullptr); }

  void Trace(void*, int level, std::uint16_t facility, std::uint16_t number, const char16_t* text) override {
    const UnwatchedAllocations unwatched;
    const std::scoped_lock lock(mutex_);
    if (level == Common::ASSERTION_TRACE_LEVEL && facility == Common::ASSERTION_TRACE_FACILITY &&
        number == Common::ASSERTION_TRACE_NUMBER)
      assertions_.push_back(Common::MakeUtf8String(text));
    else
      records_.push_back({level, facility, number, Common::MakeUtf8String(text), Common::Success});
  }

  void TraceEx(void* context, int level, std::uint16_t facility, std::uint16_t number, const char16_t* text,
               std::uint64_t, std::uint32_t) override {
    Trace(context, level, facility, number, text);
  }

  void TraceError(void*, int level, const Common::Error& error) override {
    const UnwatchedAllocations unwatched;
    std::uint32_t size = 0;
    const auto bytes = Common::ErrorToBytes(error, size);
    const std::scoped_lock lock(mutex_);
    records_.push_back({level, 0, 0, "", Common::ErrorFromBytes(bytes.get(), size)});
  }

  std::vector<TraceRecord> TakeRecords() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(records_, {});
  }

  std::vector<std::string> TakeReports() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(assertions_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<TraceRecord> records_;
  std::vector<std::string> assertions_;
};

TraceLog traceLog;

}  // namespace

void StartTraceLog() { Host::SetTracer(&traceLog); }

std::vector<TraceRecord> TakeTraces() { return traceLog.TakeRecords(); }

std::vector<std::string> TakeAssertions() { return traceLog.TakeReports(); }

}  // namespace Testing
