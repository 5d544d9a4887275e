#include "common/logging_bind.h"

#include <atomic>

#include "common/host_imports.h"

namespace Logging {
namespace {

constinit std::atomic<std::uint64_t> constructedBinds{0};

}  // namespace

Bind::Bind() {
  if (constructedBinds++ == 0) {
    Common::InstallTraceLogic(this);
    installed_ = true;
  }
}

Bind::~Bind() {
  if (installed_)
    Common::RemoveTraceLogic(this);
}

void Bind::Trace(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text) {
  Logging_GetTracer()->Trace(context, level, static_cast<std::uint16_t>(facility), static_cast<std::uint16_t>(number),
                             text);
}

void Bind::TraceEx(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text,
                   std::uint64_t extra1, std::uint32_t extra2) {
  Logging_GetTracer()->TraceEx(context, level, static_cast<std::uint16_t>(facility), static_cast<std::uint16_t>(number),
                               text, extra1, extra2);
}

void Bind::TraceError(void* context, int level, const Common::Error& error) {
  Logging_GetTracer()->TraceError(context, level, error);
}

}  // namespace Logging
