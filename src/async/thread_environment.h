#pragma once

#include <memory>

#include "async/action.h"
#include "async/service.h"
#include "common/non_copyable.h"

namespace Async {

/// Runs the calling thread in another environment to the end of the scope. Scopes nest. An empty target switches
/// nothing and needs no provider.
class ThreadEnvironmentScope : Common::NonCopyable {
 public:
  ThreadEnvironmentScope(ThreadEnvironmentProvider* provider, std::shared_ptr<ThreadEnvironment> target);
  virtual ~ThreadEnvironmentScope();

 private:
  const std::shared_ptr<ThreadEnvironment> target_;
  std::shared_ptr<ThreadEnvironment> saved_;
};

/// Completes its delegate, which is not owned, inside the environment of the thread that made this handler; directly
/// when the host has no service. The delegate may destroy it.
class EnvironmentPreservingHandler final : public ActionHandler {
 public:
  explicit EnvironmentPreservingHandler(ActionHandler& delegate);

  void Completed(const Common::Error& result) override;

 private:
  ActionHandler& delegate_;
  ThreadEnvironmentProvider* provider_ = nullptr;
  std::shared_ptr<ThreadEnvironment> environment_;
};

}  // namespace Async
