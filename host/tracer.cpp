/*
 * Holds the global tracer that `Logging_GetTracer` hands out, with a silent one in place of null,
 * so callers need no check.
 */
#include "host/tracer.h"

#include <atomic>

namespace Host {
namespace {

class SilentTracer final : public Logging::Tracer {
 public:
  void Trace(void*, int, std::uint16_t, std::uint16_t, const char16_t*) override {}
  void TraceEx(void*, int, std::uint16_t, std::uint16_t, const char16_t*, std::uint64_t, std::uint32_t) override {}
  void TraceError(void*, int, const Common::Error&) override {}
};

constinit SilentTracer silentTracer;
// Initialized at compile time, so tracing already works while other static objects are being
// constructed.
constinit std::atomic<Logging::Tracer*> currentTracer{&silentTracer};

}  // namespace

void SetTracer(Logging::Tracer* tracer) { currentTracer = tracer ? tracer : &silentTracer; }

}  // namespace Host

Logging::Tracer* Logging_GetTracer() { return Host::currentTracer; }
