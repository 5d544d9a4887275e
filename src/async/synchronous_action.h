#pragma once

#include <memory>
#include <utility>

#include "async/action.h"
#include "async/life_cycle_completion.h"
#include "common/error.h"

namespace Async {

class ErrorContextApplier {
 public:
  virtual Common::Error ApplyContext(const Common::Error& failure) = 0;
  virtual ~ErrorContextApplier() = default;
};

/// An action whose body is a plain function. `Perform` runs it on the calling thread and completes the handler with its
/// result, a failure having gone through `ApplyContext`. A thrown `Common::Error` becomes the cause of
/// `ERROR_SYNCHRONOUS_EXCEPTION`; any other exception passes to the caller, and the handler is not completed.
class SynchronousAction : public Action, public ErrorContextApplier {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override;
  ~SynchronousAction() override = default;

 protected:
  virtual Common::Error PerformSynchronously() = 0;

 private:
  Common::Error RunWithContext();
};

namespace Detail {

/// A synchronous action over a call that returns a `Common::Error`. Keeps the addenda alive beside it.
template <typename Call, typename... Pointers>
class VerboseSynchronousActionAdapter final : public SynchronousAction,
                                              Core::Detail::CopyableAddendumHolder<Pointers...> {
 public:
  explicit VerboseSynchronousActionAdapter(Call call, Pointers... addenda)
      : Core::Detail::CopyableAddendumHolder<Pointers...>(std::move(addenda)...), call_(std::move(call)) {}

  Common::Error ApplyContext(const Common::Error& failure) override { return failure; }

 private:
  Common::Error PerformSynchronously() override { return call_(); }

  Call call_;
};

}  // namespace Detail

template <typename Call>
std::shared_ptr<Action> MakeSynchronousAction(Call call) {
  return std::make_shared<Detail::VerboseSynchronousActionAdapter<Call>>(std::move(call));
}

}  // namespace Async
