#pragma once

#include <memory>

#include "async/service.h"

namespace Host {

/// Environments that hold nothing but their identity. A thread that has entered none is in the default one.
/// Capturing allocates nothing, so a completion cannot be lost on its way into an environment.
class ThreadEnvironments final : public Async::ThreadEnvironmentProvider {
 public:
  /// A new environment. Whoever enters it keeps it until leaving.
  static std::shared_ptr<Async::ThreadEnvironment> MakeEnvironment();

  std::shared_ptr<Async::ThreadEnvironment> CaptureEnvironment() override;
};

}  // namespace Host
