#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "async/action.h"
#include "async/tail_recursion_controller.h"
#include "common/mutex.h"
#include "common/non_copyable.h"

namespace Async {

namespace Detail {
class GatewayLogic;
}

/// An asynchronous gate that is held either by one exclusive flag or by any number of shared ones. Requests are granted
/// in the order of their arrival. Flags and requests may outlive the gateway.
class Gateway : Common::NonCopyable {
 public:
  /// A hold on the gate, for one thread at a time. Destroying a flag releases it.
  class Flag : Common::NonCopyable {
   public:
    virtual ~Flag() = default;

    /// Grants the requests that this lets through, as a rule on the calling thread. Their handlers may destroy the
    /// flag, and what they throw is traced. A second call does nothing.
    virtual void Release() = 0;
  };

  /// Starts closed, with the exclusive flag in the creator's holder.
  explicit Gateway(std::unique_ptr<Flag>& holder);
  virtual ~Gateway() = default;

 private:
  friend class Detail::GatewayLogic;

  const std::shared_ptr<Detail::GatewayLogic> logic_;
};

namespace Detail {

class GatewayLogic final : public TailRecursionController, public std::enable_shared_from_this<GatewayLogic> {
 public:
  enum class Kind : std::uint32_t { EXCLUSIVE = 1, SHARED = 2 };

  /// Asks for a flag. The handler runs in the calling thread's environment, and finds `holder` filled unless its result
  /// is `ERROR_CANCELLED`. Until then the caller keeps the job and the holder, which starts empty.
  /// A cancelled request stays in the queue until its turn comes.
  static std::shared_ptr<Job> Capture(Gateway& gateway, std::unique_ptr<Gateway::Flag>& holder, ActionHandler& handler,
                                      Kind kind = Kind::SHARED);

 private:
  friend class Async::Gateway;

  class CaptureRequest;
  class FlagLogic;
  class DetachSatisfyProcess;

  enum State : std::uint32_t { STATE_OPEN, STATE_EXCLUSIVE, STATE_SHARED };

  std::shared_ptr<void> GetSelf() override { return shared_from_this(); }

  /// Grants the first request, if it can be.
  void Process() override;

  /// Returns true when the request has been granted instead.
  bool GrantOrEnqueue(const std::shared_ptr<CaptureRequest>& request);
  std::shared_ptr<CaptureRequest> GrantFirst();
  bool CanGrantFirst();
  void GrantWaiting();

  /// Hands a granted request its flag, or gives the grant back when the request has been cancelled.
  void Satisfy(CaptureRequest& request);

  /// Undoes one grant.
  void GiveBack();

  /// Under the mutex.
  bool CanGrant(Kind kind) const;
  void Grant(Kind kind);

  std::deque<std::shared_ptr<CaptureRequest>> queue_;
  Common::Mutex mutex_;  ///< Guards the other fields. Never held while a handler or the trampoline runs.
  State state_ = STATE_EXCLUSIVE;
  std::int64_t sharedCount_ = 0;
};

}  // namespace Detail
}  // namespace Async
