#pragma once

#include <cstdint>

#include "async/action.h"
#include "async/job_control.h"
#include "async/service.h"
#include "common/event.h"

namespace Async {

/// The period that the library asks a metronome source for; its unit is the host's.
inline constexpr std::uint32_t METRONOME_PERIOD = 60;

/// The host service's metronome of `METRONOME_PERIOD`, which stays the service's. Answers null when there is no
/// service, and also, traced, when the service gives no metronome source or its source gives no metronome. What the
/// service or its source throws passes on.
Metronome* GetServiceMetronome();

/// Runs one period of a metronome, once in its life. Its owner starts and stops it, and stops it before the destructor
/// of the class that implements `OnTick` returns.
class MetronomeListener : public ActionHandler {
 public:
  void Completed(const Common::Error& result) override;
  ~MetronomeListener() override = default;

  /// Returns false when it has been started before. When this throws, the period is over.
  bool Start(Metronome* metronome);

  /// Cancels a running period and blocks until its completion, and with it any `OnTick`, has been handled. So it must
  /// not be called from `OnTick`. Allocates nothing.
  void Stop() noexcept;

 protected:
  /// The period has run to its end. Called on a thread of the metronome's choice; what it throws is traced.
  virtual void OnTick() = 0;

 private:
  enum State { StateIdle, StateWorking, StateStopping, StateFinished };

  /// The listener may be destroyed as soon as this has changed the state.
  void Finish() noexcept;

  JobControl control_;
  State state_ = StateIdle;
  Common::Event* stopped_ = nullptr;  ///< On the stack of the `Stop` that is waiting.
};

}  // namespace Async
