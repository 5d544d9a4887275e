#include "common/trace.h"

#include <atomic>
#include <memory>
#include <set>
#include <utility>

namespace Common {
namespace {

constexpr int DEFAULT_THRESHOLD = 2;

constinit std::atomic<int> threshold{DEFAULT_THRESHOLD};

class CompositeTraceLogic final : public TraceLogic {
 public:
  explicit CompositeTraceLogic(TraceLogic* firstSink) : sinks_{firstSink} {}

  void Add(TraceLogic* sink) { sinks_.insert(sink); }
  void Remove(TraceLogic* sink) { sinks_.erase(sink); }
  bool IsEmpty() const { return sinks_.empty(); }

  void Trace(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text) override {
    Dispatch(level, [&](TraceLogic& sink) { sink.Trace(context, level, facility, number, text); });
  }

  void TraceEx(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text,
               std::uint64_t extra1, std::uint32_t extra2) override {
    Dispatch(level, [&](TraceLogic& sink) { sink.TraceEx(context, level, facility, number, text, extra1, extra2); });
  }

  void TraceError(void* context, int level, const Error& error) override {
    Dispatch(level, [&](TraceLogic& sink) { sink.TraceError(context, level, error); });
  }

  bool WantsAllLevels() const override { return false; }

 private:
  template <typename Deliver>
  void Dispatch(int level, Deliver deliver) const {
    for (TraceLogic* sink : sinks_) {
      try {
        if (sink->WantsAllLevels() || level >= threshold.load(std::memory_order_relaxed))
          deliver(*sink);
      } catch (...) {
        // There is nowhere left to report a failure of the log itself.
      }
    }
  }

  std::set<TraceLogic*> sinks_;
};

// Owned, and there exactly while it has a sink. A plain pointer, so that static destructors may trace to the very end.
constinit CompositeTraceLogic* composite = nullptr;

}  // namespace

void InstallTraceLogic(TraceLogic* sink) {
  if (composite)
    composite->Add(sink);
  else
    composite = std::make_unique<CompositeTraceLogic>(sink).release();
}

void RemoveTraceLogic(TraceLogic* sink) noexcept {
  if (!composite)
    return;
  composite->Remove(sink);
  if (composite->IsEmpty())
    delete std::exchange(composite, nullptr);
}

void SetTraceThreshold(std::uint32_t level) noexcept {
  threshold.store(static_cast<int>(level), std::memory_order_relaxed);
}

void TraceInContext(void* context, int level, std::uint32_t facility, std::uint32_t number,
                    const char16_t* text) noexcept {
  if (composite)
    composite->Trace(context, level, facility, number, text);
}

void TraceErrorInContext(void* context, int level, const Error& error) noexcept {
  if (composite)
    composite->TraceError(context, level, error);
}

}  // namespace Common
