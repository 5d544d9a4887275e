#pragma once

#include <cstdint>

#include "common/error.h"
#include "common/non_copyable.h"

namespace Common {

/// A sink of trace records. Called from any thread; texts and errors are borrowed for the call. The forms without a
/// context are those with a null one.
class TraceLogic : NonCopyable {
 public:
  virtual ~TraceLogic() = default;

  virtual void Trace(int level, std::uint32_t facility, std::uint32_t number, const char16_t* text) {
    Trace(nullptr, level, facility, number, text);
  }
  virtual void Trace(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text) = 0;

  virtual void TraceEx(int level, std::uint32_t facility, std::uint32_t number, const char16_t* text,
                       std::uint64_t extra1, std::uint32_t extra2) {
    TraceEx(nullptr, level, facility, number, text, extra1, extra2);
  }
  virtual void TraceEx(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text,
                       std::uint64_t extra1, std::uint32_t extra2) = 0;

  virtual void TraceError(int level, const Error& error) { TraceError(nullptr, level, error); }
  virtual void TraceError(void* context, int level, const Error& error) = 0;

  /// Whether the sink also wants the records below the module's threshold.
  virtual bool WantsAllLevels() const = 0;
};

/// The module only borrows a sink. Installing one again changes nothing, so one removal always suffices.
/// Neither may run while another thread traces.
void InstallTraceLogic(TraceLogic* sink);
void RemoveTraceLogic(TraceLogic* sink) noexcept;

/// Records below this level, 2 at load, reach only the sinks that want all levels. It is compared as a signed number.
void SetTraceThreshold(std::uint32_t level) noexcept;

/// Hand a record to the module's sinks, if there are any. Any thread may call. These are safe in destructors and
/// handlers of last resort: a sink that throws loses the record and nothing else.
void TraceInContext(void* context, int level, std::uint32_t facility, std::uint32_t number,
                    const char16_t* text) noexcept;
void TraceErrorInContext(void* context, int level, const Error& error) noexcept;

inline void Trace(int level, std::uint32_t facility, std::uint32_t number, const char16_t* text) noexcept {
  TraceInContext(nullptr, level, facility, number, text);
}

inline void TraceError(int level, const Error& error) noexcept { TraceErrorInContext(nullptr, level, error); }

}  // namespace Common
