/*
 * Presents work that is done in quanta to the service as ordinary `Work` that can be cancelled
 * between quanta. `Execute` marks the run and hands the adaptor to the work as its processor;
 * `Process` then checks, around each quantum, the atomic state that `Cancel` may set from another
 * thread.
 */
#include "async/quantum_work_adaptor.h"

#include <utility>

#include "async/error.h"
#include "common/safe_assert.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/service/detail/quantum_work_adaptor", 0x33ce162726a780b2};

class QuantumWorkHolder final : public Detail::QuantumWorkAdaptor {
 public:
  // The base takes its reference before the pointer is moved, and the move leaves the work at its
  // address, so the reference stays valid.
  explicit QuantumWorkHolder(std::unique_ptr<QuantumWork> work) : QuantumWorkAdaptor(*work), owned_(std::move(work)) {}

 private:
  const std::unique_ptr<QuantumWork> owned_;
};

}  // namespace

namespace Detail {

Common::Error QuantumWorkAdaptor::Execute() {
  // Reading and replacing in one step loses no request: a `Cancel` before it shows up in
  // `previous`, and one after it overwrites `STATE_RUNNING`, which `Process` notices.
  const State previous = state_.exchange(STATE_RUNNING);
  if (previous == STATE_IDLE)
    return work_.Execute(*this);

  if (previous != STATE_CANCELLED)
    Common::AssertFailed("state == STATE_CANCELLED && \"State logic broken.\"", SOURCE.path, 47);
  return MakeCancelledError(SOURCE.At("Execute", 49));
}

void QuantumWorkAdaptor::Cancel() { state_ = STATE_CANCELLED; }

Common::Error QuantumWorkAdaptor::Process(WorkQuantum& quantum) {
  if (state_ == STATE_RUNNING) {
    Common::Error result = quantum();
    if (state_ == STATE_RUNNING)
      return result;
  }
  return MakeCancelledError(SOURCE.At("Execute", 66));
}

}  // namespace Detail

std::shared_ptr<Job> ExecuteQuantumWork(Service& service, std::unique_ptr<QuantumWork> work, ActionHandler& handler) {
  return service.ExecuteShared(std::make_shared<QuantumWorkHolder>(std::move(work)), handler);
}

}  // namespace Async
