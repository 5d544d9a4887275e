#pragma once

#include <cstdint>

#include "common/trace.h"

namespace Logging {

/// Forwards every record of the module to the host's tracer, with facility and number cut to 16 bits.
/// Only the first bind that the module ever constructs installs itself, for as long as it lives.
class Bind final : public Common::TraceLogic {
 public:
  Bind();
  ~Bind() override;

  using TraceLogic::Trace;
  using TraceLogic::TraceError;
  using TraceLogic::TraceEx;

  void Trace(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text) override;
  void TraceEx(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text,
               std::uint64_t extra1, std::uint32_t extra2) override;
  void TraceError(void* context, int level, const Common::Error& error) override;
  bool WantsAllLevels() const override { return true; }

 private:
  bool installed_ = false;
};

}  // namespace Logging
