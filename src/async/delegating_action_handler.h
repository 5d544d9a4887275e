#pragma once

#include "async/action.h"
#include "common/error.h"

namespace Async {

/// Passes a result through `ProcessResult` to another handler, which is not owned.
class DelegatingActionHandler : public ActionHandler {
 public:
  explicit DelegatingActionHandler(ActionHandler* delegate) : delegate_(delegate) {}

  void Completed(const Common::Error& result) override { CompleteDelegate(SafeProcessResult(result)); }
  ~DelegatingActionHandler() override = default;

  /// Not while a completion may arrive.
  void SetDelegate(ActionHandler& delegate) { delegate_ = &delegate; }

 protected:
  /// May throw a `Common::Error`, and nothing else.
  virtual Common::Error ProcessResult(const Common::Error& result) { return result; }

  /// What `ProcessResult` answers, or what it throws with `result` as the cause.
  Common::Error SafeProcessResult(const Common::Error& result);

  /// The delegate may destroy this handler.
  void CompleteDelegate(const Common::Error& result);

 private:
  ActionHandler* delegate_;
};

}  // namespace Async
