#pragma once

/// Keeps the objects that an operation works on alive for as long as its job.

#include <memory>
#include <tuple>
#include <utility>

#include "async/action.h"
#include "common/non_copyable.h"

namespace Core::Detail {

/// Holds shared pointers only to keep their objects alive, and lets go of them from the first to the last.
template <typename... Pointers>
class CopyableAddendumHolder {
 public:
  explicit CopyableAddendumHolder(Pointers... addenda) : addenda_(std::move(addenda)...) {}
  CopyableAddendumHolder(const CopyableAddendumHolder&) = default;

  ~CopyableAddendumHolder() {
    std::apply([](Pointers&... addenda) { (addenda.reset(), ...); }, addenda_);
  }

 private:
  std::tuple<Pointers...> addenda_;
};

/// What a second handle of a job owns: the first handle, which it releases first, and the addenda.
template <typename... Pointers>
class LifeCycleCompletion : CopyableAddendumHolder<Pointers...>, Common::NonCopyable {
 public:
  using CopyableAddendumHolder<Pointers...>::CopyableAddendumHolder;

  std::shared_ptr<Async::Job> job;
};

}  // namespace Core::Detail

namespace Async {

/// Calls `start`, which returns a job, and answers a handle of that job which also keeps the objects; an empty job
/// stays empty. The handle is allocated beforehand, so nothing can fail once the operation is running.
template <typename Start, typename... Objects>
std::shared_ptr<Job> AttachLifeCycleCompletion(Start&& start, std::shared_ptr<Objects>... objects) {
  const auto owner =
      std::make_shared<Core::Detail::LifeCycleCompletion<std::shared_ptr<Objects>...>>(std::move(objects)...);
  owner->job = std::forward<Start>(start)();
  return owner->job ? std::shared_ptr<Job>(owner, owner->job.get()) : nullptr;
}

}  // namespace Async
