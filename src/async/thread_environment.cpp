/*
 * Captures the thread environment when a handler is wrapped and enters it around the delegate's
 * completion, then puts the completing thread's own back.
 */
#include "async/thread_environment.h"

#include <utility>

#include "async/host_imports.h"

namespace Async {

ThreadEnvironmentScope::ThreadEnvironmentScope(ThreadEnvironmentProvider* provider,
                                               std::shared_ptr<ThreadEnvironment> target)
    : target_(std::move(target)) {
  // Without a target the provider is not touched, so it may be null.
  if (target_) {
    saved_ = provider->CaptureEnvironment();
    target_->Enter();
  }
}

ThreadEnvironmentScope::~ThreadEnvironmentScope() {
  if (target_) {
    target_->Leave();
    saved_->Restore();
  }
}

EnvironmentPreservingHandler::EnvironmentPreservingHandler(ActionHandler& delegate) : delegate_(delegate) {
  if (Service* service = GetAsyncServiceInstance()) {
    provider_ = service->GetThreadEnvironmentProvider();
    environment_ = provider_->CaptureEnvironment();
  }
}

void EnvironmentPreservingHandler::Completed(const Common::Error& result) {
  // The scope holds its own share of the environment, so leaving it does not depend on this
  // handler's fields.
  const ThreadEnvironmentScope scope(provider_, environment_);
  delegate_.Completed(Common::Error(result));
}

}  // namespace Async
