#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "async/action.h"
#include "async/service.h"
#include "async/work.h"

namespace Async {
namespace Detail {

/// Runs a quantum work, which is not owned, once. After `Cancel` no further quantum starts, and the result of the one
/// that is running gives way to `ERROR_CANCELLED`. Exceptions pass through.
class QuantumWorkAdaptor : public Work, public QuantumProcessor {
 public:
  explicit QuantumWorkAdaptor(QuantumWork& work) : work_(work) {}

  Common::Error Execute() override;
  void Cancel() override;
  Common::Error Process(WorkQuantum& quantum) override;

 private:
  enum State : std::uint64_t { STATE_IDLE, STATE_RUNNING, STATE_CANCELLED };

  QuantumWork& work_;
  std::atomic<State> state_{STATE_IDLE};
};

}  // namespace Detail

/// Runs the work on the service, which owns it from now on, and completes the handler with its result.
std::shared_ptr<Job> ExecuteQuantumWork(Service& service, std::unique_ptr<QuantumWork> work, ActionHandler& handler);

}  // namespace Async
