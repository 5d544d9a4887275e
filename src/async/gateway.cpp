/*
 * Implements a gate with one exclusive or many shared holders and a queue for requests that must
 * wait. Capture takes the gate at once or queues the request; releasing a flag gives its grant
 * back and then serves the queue through GrantWaiting. A grant is booked under the mutex first and
 * the handler is called afterwards without it, so Satisfy has to undo the booking when the request
 * turns out to be cancelled.
 */
#include "async/gateway.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "async/base_job.h"
#include "async/error.h"
#include "async/exception_description.h"
#include "async/silent_work_adaptor.h"
#include "async/synchronization_fork.h"
#include "async/thread_environment.h"
#include "common/safe_assert.h"
#include "common/scope_exit.h"
#include "common/scoped_lock.h"

namespace Async {
namespace Detail {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/gateway", 0x38af9bcf89587029};

/// True while the pass that has granted a flag is completing its requester. That pass goes on granting by itself.
using GrantMarker = std::atomic<bool>;

}  // namespace

class GatewayLogic::FlagLogic final : public Gateway::Flag {
 public:
  FlagLogic(std::shared_ptr<GatewayLogic> logic, std::shared_ptr<const GrantMarker> marker)
      : logic_(std::move(logic)), marker_(std::move(marker)) {}
  ~FlagLogic() override { Release(); }

  void Hold() { held_ = true; }

  // A flag that was never held, such as the one that dies with a cancelled request, gives nothing
  // back.
  void Release() override {
    if (!std::exchange(held_, false))
      return;
    // A handler that is granted below may destroy this flag.
    const std::shared_ptr<GatewayLogic> logic = logic_;
    logic->GiveBack();
    // While the marker is set, Process is still completing this flag's requester and will look at
    // the queue afterwards, so granting here would only nest the calls.
    if (!marker_ || !*marker_)
      logic->GrantWaiting();
  }

 private:
  const std::shared_ptr<GatewayLogic> logic_;
  const std::shared_ptr<const GrantMarker> marker_;
  bool held_ = false;
};

/// Brings its flag and its marker along, so that granting allocates nothing and cannot fail.
class GatewayLogic::CaptureRequest final : public BaseJob {
 public:
  CaptureRequest(const std::shared_ptr<GatewayLogic>& logic, Kind kind, std::unique_ptr<Gateway::Flag>& holder,
                 ActionHandler& handler)
      : kind_(kind), holder_(holder), wrappedHandler_(handler), flag_(std::make_unique<FlagLogic>(logic, marker_)) {
    if (holder)
      Common::AssertFailed("!Lock.get() && \"Gateway flag is already acquired.\"", SOURCE.path, 149);
  }

  ~CaptureRequest() override {
    if (!acquired_ && !cancelled_)
      Common::AssertFailed("(Acquired || Cancelled) && \"Premature async gateway job destruction.\"", SOURCE.path, 154);
  }

  EntityDescription Describe() const override {
    return MakeEntityDescription(SOURCE.At("Describe", 188),
                                 kind_ == Kind::EXCLUSIVE ? TEXT_EXCLUSIVE_CAPTURE : TEXT_SHARED_CAPTURE);
  }

  void Cancel() override {
    // The mark comes first because the handler may drop the caller's reference, and Process
    // asserts on an unmarked request that it alone holds.
    MarkCancelled();
    if (ActionHandler* handler = handler_.exchange(nullptr))
      handler->Completed(MakeCancelledError(SOURCE.At("Cancel", 160)));
  }

  /// Returns false when a cancel has come first.
  bool Acquire() {
    if (std::exchange(acquired_, true))
      Common::AssertFailed("!Acquired && \"Gateway logic broken.\"", SOURCE.path, 167);
    // Grant and cancel both take the pointer by exchange, so just one of them gets it. After a
    // lost race `holder_` must not be touched, as the caller may have given it up.
    ActionHandler* handler = handler_.exchange(nullptr);
    if (!handler)
      return false;

    flag_->Hold();
    holder_ = std::move(flag_);
    handler->Completed(Common::Success);
    return true;
  }

  Kind GetKind() const { return kind_; }
  GrantMarker& GetMarker() const { return *marker_; }
  bool IsCancelled() const { return cancelled_; }
  void MarkCancelled() { cancelled_ = true; }

 private:
  const Kind kind_;
  std::unique_ptr<Gateway::Flag>& holder_;
  EnvironmentPreservingHandler wrappedHandler_;
  std::atomic<ActionHandler*> handler_{&wrappedHandler_};  ///< Taken by the grant or by the cancel.
  const std::shared_ptr<GrantMarker> marker_ = std::make_shared<GrantMarker>(false);
  std::unique_ptr<FlagLogic> flag_;  ///< Keeps the logic alive while the request waits.
  bool acquired_ = false;
  std::atomic<bool> cancelled_{false};
};

/// Lets the service grant the next request while the handler of this one blocks.
class GatewayLogic::DetachSatisfyProcess final : public SynchronizationFork {
 public:
  explicit DetachSatisfyProcess(GatewayLogic& logic) : logic_(logic) {}

 private:
  // True after a shared grant with another shared request in front; after an exclusive grant it
  // stays false until that flag is released.
  bool ShouldFork() override { return logic_.CanGrantFirst(); }

  std::unique_ptr<Work> CreateForkWork() override {
    return MakeSilentWork([logic = logic_.shared_from_this()] { logic->Process(); });
  }

  GatewayLogic& logic_;
};

std::shared_ptr<Job> GatewayLogic::Capture(Gateway& gateway, std::unique_ptr<Gateway::Flag>& holder,
                                           ActionHandler& handler, Kind kind) {
  const std::shared_ptr<GatewayLogic> logic = gateway.logic_;
  const auto request = std::make_shared<CaptureRequest>(logic, kind, holder, handler);

  // If queueing throws, the request dies here without a grant, and the mark keeps its destructor
  // from asserting.
  Common::ScopeExit neverQueued([&] { request->MarkCancelled(); });
  const bool granted = logic->GrantOrEnqueue(request);
  neverQueued.Dismiss();

  if (granted)
    logic->Satisfy(*request);
  return request;
}

void GatewayLogic::Process() {
  if (const std::shared_ptr<CaptureRequest> request = GrantFirst()) {
    // The one reference that is sure to be left is this pass's own.
    if (request.use_count() == 1 && !request->IsCancelled()) {
      Common::AssertFailed("(me.use_count() >= 1 || Cancelled) && \"Premature async gateway job destruction.\"",
                           SOURCE.path, 165);
    }
    DetachSatisfyProcess detachment(*this);
    request->GetMarker() = true;
    CallAndTrace({u"Satisfy", SOURCE, __LINE__}, [&] { Satisfy(*request); });
    // Cleared before GrantWaiting: a Release that still saw the marker set has already given its
    // grant back, so the check below takes it into account; a later one grants by itself.
    request->GetMarker() = false;
  }
  GrantWaiting();
}

// A shared request also waits behind a queued exclusive one, or a stream of shared holders could
// starve it. With one shared holder and an exclusive request queued, CanGrant(SHARED) is true, yet
// any_of finds the exclusive one and the newcomer is queued.
bool GatewayLogic::GrantOrEnqueue(const std::shared_ptr<CaptureRequest>& request) {
  const Kind kind = request->GetKind();
  const auto mustWaitFor = [kind](const std::shared_ptr<CaptureRequest>& earlier) {
    return kind == Kind::EXCLUSIVE || earlier->GetKind() == Kind::EXCLUSIVE;
  };

  const Common::ScopedLock lock(mutex_);
  if (!CanGrant(kind) || std::ranges::any_of(queue_, mustWaitFor)) {
    queue_.push_back(request);
    return false;
  }
  Grant(kind);
  return true;
}

// Removing the request and booking its grant happen under one lock, so no other thread can take
// the gate in between. CanGrantFirst locks the mutex again, which therefore must be recursive.
std::shared_ptr<GatewayLogic::CaptureRequest> GatewayLogic::GrantFirst() {
  const Common::ScopedLock lock(mutex_);
  if (!CanGrantFirst())
    return nullptr;
  std::shared_ptr<CaptureRequest> request = std::move(queue_.front());
  queue_.pop_front();
  Grant(request->GetKind());
  return request;
}

bool GatewayLogic::CanGrantFirst() {
  const Common::ScopedLock lock(mutex_);
  return !queue_.empty() && CanGrant(queue_.front()->GetKind());
}

void GatewayLogic::GrantWaiting() {
  while (CanGrantFirst() && Continue()) {
  }
}

void GatewayLogic::Satisfy(CaptureRequest& request) {
  if (!request.Acquire()) {
    GiveBack();
    GrantWaiting();
  }
}

// With two shared flags out, the first call lowers the count from 2 to 1 and the state stays
// shared; the second reaches 0 and opens the gate. An exclusive grant is undone without touching
// the count.
void GatewayLogic::GiveBack() {
  const Common::ScopedLock lock(mutex_);
  if (state_ == STATE_OPEN)
    Common::AssertFailed("State != STATE_OPEN", SOURCE.path, 341);
  else if (state_ == STATE_SHARED && sharedCount_ <= 0)
    Common::AssertFailed("State == STATE_EXCLUSIVE || SharedCount > 0", SOURCE.path, 342);
  else if (state_ == STATE_EXCLUSIVE || --sharedCount_ == 0)
    state_ = STATE_OPEN;
}

bool GatewayLogic::CanGrant(Kind kind) const {
  return kind == Kind::EXCLUSIVE ? state_ == STATE_OPEN : state_ != STATE_EXCLUSIVE;
}

void GatewayLogic::Grant(Kind kind) {
  state_ = kind == Kind::EXCLUSIVE ? STATE_EXCLUSIVE : STATE_SHARED;
  if (kind == Kind::SHARED)
    ++sharedCount_;
}

}  // namespace Detail

Gateway::Gateway(std::unique_ptr<Flag>& holder) : logic_(std::make_shared<Detail::GatewayLogic>()) {
  auto flag = std::make_unique<Detail::GatewayLogic::FlagLogic>(logic_, nullptr);
  // The logic starts in STATE_EXCLUSIVE, so this flag needs no grant, only the mark that lets
  // Release give it back.
  flag->Hold();
  holder.reset();
  holder = std::move(flag);
}

}  // namespace Async
