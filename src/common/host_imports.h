#pragma once

/// What the runtime takes from the host's process, besides the type identity of `Common::Error`.

#include <cstdint>

#include "common/error.h"
#include "common/non_copyable.h"

namespace Logging {

/// The host's log. Called from any thread; the text and the error are borrowed for the call.
class Tracer : Common::NonCopyable {
 public:
  virtual ~Tracer() = default;

  virtual void Trace(void* context, int level, std::uint16_t facility, std::uint16_t number, const char16_t* text) = 0;
  virtual void TraceEx(void* context, int level, std::uint16_t facility, std::uint16_t number, const char16_t* text,
                       std::uint64_t extra1, std::uint32_t extra2) = 0;
  virtual void TraceError(void* context, int level, const Common::Error& error) = 0;
};

}  // namespace Logging

#pragma GCC visibility push(default)

/// Never null.
extern "C" Logging::Tracer* Logging_GetTracer();

/// The bundle of the current language, laid out as `common/text_bundle.h` describes, or null. A bundle stays valid for
/// as long as the library is loaded, also after another has replaced it.
extern "C" const void* hxq_text_bundle_get_text();

namespace ResourceApi {

using LanguageCallback = void (*)();

/// The host calls back whenever a bundle becomes current; this is the only way that the library gets one. One callback
/// may be subscribed several times, and one call to unsubscribe ends them all.
void SubscribeLanguageEvents(LanguageCallback callback);
void UnsubscribeLanguageEvents(LanguageCallback callback);

}  // namespace ResourceApi

#pragma GCC visibility pop
