#pragma once

#include <memory>

#include "async/action.h"
#include "async/delegating_action_handler.h"
#include "common/error.h"
#include "common/mutex.h"

namespace Async {

/// A link in a chain of handlers that others can wait on. It watches the first completion; later ones only pass
/// through.
class WaitCompletionHandler : public DelegatingActionHandler {
 public:
  WaitCompletionHandler();

  /// Completes the delegate, which may destroy this handler, and then the waits, even when the delegate throws.
  void Completed(const Common::Error& result) override;

  /// Whether waits complete with the watched result instead of success. Off at first.
  void SetPropagation(bool propagate);

  /// An action that completes once the watched completion has come, or with `ERROR_CANCELLED`. Any thread may ask for
  /// one at any time, and it may outlive this handler. Whoever performs it keeps the job until completion.
  std::unique_ptr<Action> MakeWaitAction();
  std::unique_ptr<Action> MakeCancelDisabledWaitAction();

 private:
  class Logic;

  void ResetLogic();

  /// Null once the completion has come and no wait is left.
  std::shared_ptr<Logic> LockLogic();

  /// Notes the first result. Null for the later ones.
  std::shared_ptr<Logic> TakeLogic(const Common::Error& result);

  std::shared_ptr<Logic> logic_;  ///< Until the completion.
  std::weak_ptr<Logic> weakLogic_;
  Common::Mutex mutex_;  ///< Guards the other fields.
  bool propagate_ = false;
  Common::Error result_;  ///< For the waits that come when the logic is gone.
};

}  // namespace Async
