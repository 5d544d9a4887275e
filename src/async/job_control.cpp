/*
 * Runs one action at a time for a handler and sorts out the races between Perform returning,
 * Completed arriving and Cancel being called, possibly on different threads. An atomic state,
 * changed by compare-and-exchange along a fixed table of transitions, decides which of them ends
 * the run; that one calls SafeFinishRun, which resets the control and completes the handler. While
 * the action's Perform is still running, a result or a cancel is only noted in the state, and
 * Perform acts on it afterwards. After a run the control can serve another.
 */
#include "async/job_control.h"

#include <array>
#include <climits>
#include <new>
#include <utility>

#include "async/error.h"
#include "async/exception_description.h"
#include "common/safe_assert.h"
#include "common/trace.h"

namespace Async {
namespace {

using State = JobControl::State;
using enum JobControl::State;

constexpr Common::SourceFile SOURCE{"enterprise/common/async/job_control", 0x1ce6880afc17c50};

constexpr const char* SECOND_PERFORM = "!\"State logic broken. Second Perform() called.\"";
constexpr const char* SECOND_PERFORM_SUSPECTED = "!\"State logic broken. Second Perform() called?\"";
constexpr const char* SECOND_COMPLETED = "!\"State logic broken. Second Completed() called.\"";
constexpr const char* SECOND_COMPLETED_SUSPECTED = "!\"State logic broken. Second Completed() called?\"";

// STATE_BEGIN covers both the idle control and a run whose action has not returned from Perform
// yet. In the PERFORM_CANCELLING states Perform's thread makes the inner job's Cancel call, in the
// plain CANCELLING ones the thread of JobControl::Cancel does. STATE_CANCEL_SCHEDULED_WAIT_ALL is
// a cancel that has had no effect so far, and it may outlast the run. Change refuses a pair that
// is not listed, so a new transition needs an entry here, or the loops below would retry it for
// ever.
constexpr std::pair<State, State> TRANSITIONS[] = {
    {STATE_BEGIN, STATE_RUNNING},
    {STATE_BEGIN, STATE_COMPLETED_IN_PERFORM},
    {STATE_BEGIN, STATE_CANCEL_SCHEDULED_WAIT_ALL},
    {STATE_BEGIN, STATE_FINISHING},
    {STATE_RUNNING, STATE_CANCELLING},
    {STATE_RUNNING, STATE_FINISHING},
    {STATE_COMPLETED_IN_PERFORM, STATE_COMPLETED_CANCEL_SCHEDULED},
    {STATE_COMPLETED_IN_PERFORM, STATE_FINISHING},
    {STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_CANCEL_WAIT_COMPLETION},
    {STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_COMPLETED_CANCEL_SCHEDULED},
    {STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_PERFORM_CANCELLING},
    {STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING},
    {STATE_CANCEL_WAIT_COMPLETION, STATE_CANCEL_SCHEDULED_WAIT_ALL},
    {STATE_CANCEL_WAIT_COMPLETION, STATE_FINISHING},
    {STATE_COMPLETED_CANCEL_SCHEDULED, STATE_CANCEL_SCHEDULED_WAIT_ALL},
    {STATE_COMPLETED_CANCEL_SCHEDULED, STATE_FINISHING},
    {STATE_PERFORM_CANCELLING, STATE_CANCEL_WAIT_COMPLETION},
    {STATE_PERFORM_CANCELLING, STATE_PERFORM_CANCELLING_COMPLETED},
    {STATE_PERFORM_CANCELLING_COMPLETED, STATE_CANCEL_SCHEDULED_WAIT_ALL},
    {STATE_PERFORM_CANCELLING_COMPLETED, STATE_FINISHING},
    {STATE_CANCELLING, STATE_CANCEL_WAIT_COMPLETION},
    {STATE_CANCELLING, STATE_CANCELLING_COMPLETED},
    {STATE_CANCELLING_COMPLETED, STATE_CANCEL_SCHEDULED_WAIT_ALL},
    {STATE_CANCELLING_COMPLETED, STATE_FINISHING},
    {STATE_FINISHING, STATE_BEGIN},
    {STATE_FINISHING, STATE_CANCEL_SCHEDULED_WAIT_ALL},
};

constexpr std::uint64_t STATE_COUNT = STATE_FINISHING + 1;

using TransitionBits = std::array<std::uint8_t, 16>;

// One row of STATE_COUNT bits for each target state. With 11 states, going from 2 to 3 is bit 3 *
// 11 + 2 = 35, which is byte 4, bit 3.
constexpr std::uint64_t GetBitNumber(State from, State to) { return to * STATE_COUNT + from; }

constexpr TransitionBits ALLOWED = [] {
  TransitionBits bits{};
  for (const auto& [from, to] : TRANSITIONS) {
    const std::uint64_t bit = GetBitNumber(from, to);
    bits.at(bit / CHAR_BIT) |= static_cast<std::uint8_t>(1 << bit % CHAR_BIT);
  }
  return bits;
}();

// A changed bit, whether through TRANSITIONS or the numbering of the states, stops the build until
// this literal follows.
static_assert(ALLOWED == TransitionBits{0x00, 0x0c, 0x40, 0x00, 0x62, 0x8d, 0x14, 0x06, 0x20, 0x00, 0x08, 0x02, 0x00,
                                        0xc8, 0xaf, 0x00});
static_assert(std::atomic<State>::is_always_lock_free);

constexpr bool IsAllowed(State from, State to) {
  const std::uint64_t bit = GetBitNumber(from, to);
  return (ALLOWED[bit / CHAR_BIT] >> bit % CHAR_BIT & 1) != 0;
}

void Report(const char* expression, int line) { Common::AssertFailed(expression, SOURCE.path, line); }

constinit std::atomic<std::uint64_t> lastId{0};

}  // namespace

class JobControl::PerformExceptionDescription final : public Detail::ExceptionDescription {
 public:
  PerformExceptionDescription() : ExceptionDescription(Common::GetText(TEXT_PERFORM_OPERATION), SOURCE, {50, 55, 60}) {}
};

class JobControl::FinishExceptionDescription final : public Detail::ExceptionDescription {
 public:
  FinishExceptionDescription() : ExceptionDescription(Common::GetText(TEXT_FINISH_OPERATION), SOURCE, {69, 74, 79}) {}
};

JobControl::JobControl() : id_(lastId.fetch_add(1, std::memory_order_relaxed) + 1), result_(GetPendingResultError()) {}

JobControl::~JobControl() {
  const State state = GetState();
  if (state != STATE_BEGIN && state != STATE_CANCEL_SCHEDULED_WAIT_ALL) {
    Report(
        "(state == STATE_BEGIN || state == STATE_CANCEL_SCHEDULED_WAIT_ALL) && \"Premature JobControl destruction.\"",
        140);
  }
}

// The handler and the entity are kept as plain pointers, so both must live until the run is over.
void JobControl::Perform(Action& action, ActionHandler& handler, const DescriptiveEntity* entity) {
  handler_ = &handler;
  entity_ = entity;
  if (PreventiveCancel())
    return;

  std::shared_ptr<Job> job;
  Common::Error failure;
  try {
    job = action.Perform(*this);
  } catch (const Common::Error&) {
    failure = ErrorFromCurrentException(PerformExceptionDescription());
  } catch (...) {
    // A Common::Error counts as the result of the run and goes to the handler; anything else goes
    // to the caller, and the handler hears nothing.
    AbandonRun();
    throw;
  }

  if (failure.Failed()) {
    Common::TraceError(Detail::FAILURE_TRACE_LEVEL, failure);
    result_ = failure;
    AfterFailedPerform();
  } else {
    // Stored before AfterPerform publishes STATE_RUNNING, because from then on a cancel on another
    // thread may use the inner job.
    innerJob_ = job;
    AfterPerform();
  }
}

// A cancel that came before the run ends it here: the action is not performed, the handler gets
// ERROR_CANCELLED inside Perform, and the request is used up, so that it does not stop a later run
// as well.
bool JobControl::PreventiveCancel() {
  if (GetState() != STATE_CANCEL_SCHEDULED_WAIT_ALL)
    return false;
  if (!Change(STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING))
    Report(SECOND_PERFORM, 152);
  SafeFinishRun(MakeCancelledError(SOURCE.At("PreventiveCancel", 155)));
  return true;
}

// In the loops below, a change that another thread has forestalled leads to a new look at the state. After a change
// that hands the run to somebody else, the object may be gone at any moment.

void JobControl::AfterPerform() {
  for (;;) {
    switch (const State state = GetState()) {
      case STATE_BEGIN:
        if (Change(state, STATE_RUNNING))
          return;
        break;
      case STATE_COMPLETED_IN_PERFORM:
        if (Change(state, STATE_FINISHING))
          return SafeFinishRun(result_);
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
        // With no inner job there is nobody to tell, so the run just waits for Completed.
        // Otherwise the loop goes round again after the cancel and sees whether the result came
        // meanwhile.
        if (!innerJob_) {
          if (Change(state, STATE_CANCEL_WAIT_COMPLETION))
            return;
        } else if (Change(state, STATE_PERFORM_CANCELLING)) {
          CancelInnerJob();
        }
        break;
      case STATE_COMPLETED_CANCEL_SCHEDULED:
        // This cancel never reached the inner job, so it stays scheduled and will stop the next
        // Perform.
        MustChange(state, STATE_CANCEL_SCHEDULED_WAIT_ALL, 270);
        return SafeFinishRun(result_);
      case STATE_PERFORM_CANCELLING:
        if (Change(state, STATE_CANCEL_WAIT_COMPLETION))
          return;
        break;
      case STATE_PERFORM_CANCELLING_COMPLETED:
        MustChange(state, GetStateAfterCancel(), 293);
        return SafeFinishRun(result_);
      case STATE_RUNNING:
        return Report(SECOND_PERFORM, 220);
      case STATE_CANCEL_WAIT_COMPLETION:
        return Report(SECOND_PERFORM, 259);
      case STATE_CANCELLING:
        return Report(SECOND_PERFORM, 302);
      case STATE_CANCELLING_COMPLETED:
        return Report(SECOND_PERFORM, 309);
      case STATE_FINISHING:
        break;
    }
  }
}

// The failure takes the place of a result that Completed may have stored, and it uses up a
// scheduled cancel, since the state goes to STATE_FINISHING and not back to the scheduled one.
void JobControl::AfterFailedPerform() {
  for (;;) {
    switch (const State state = GetState()) {
      case STATE_BEGIN:
      case STATE_COMPLETED_IN_PERFORM:
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
        if (Change(state, STATE_FINISHING))
          return SafeFinishRun(result_);
        break;
      case STATE_COMPLETED_CANCEL_SCHEDULED:
        MustChange(state, STATE_FINISHING, 380);
        return SafeFinishRun(result_);
      case STATE_PERFORM_CANCELLING_COMPLETED:
        MustChange(state, STATE_FINISHING, 400);
        return SafeFinishRun(result_);
      case STATE_RUNNING:
        return Report(SECOND_PERFORM, 342);
      case STATE_CANCEL_WAIT_COMPLETION:
        return Report(SECOND_PERFORM, 370);
      case STATE_PERFORM_CANCELLING:
        return Report(SECOND_PERFORM_SUSPECTED, 390);
      case STATE_CANCELLING:
        return Report(SECOND_PERFORM, 410);
      case STATE_CANCELLING_COMPLETED:
        return Report(SECOND_PERFORM, 417);
      case STATE_FINISHING:
        break;
    }
  }
}

void JobControl::Completed(const Common::Error& result) {
  // Stored before the state changes, since the thread that sees the new state may finish the run
  // with it at once.
  result_ = DescribeResult(result);
  for (;;) {
    switch (const State state = GetState()) {
      case STATE_BEGIN:
        if (Change(state, STATE_COMPLETED_IN_PERFORM))
          return;
        break;
      case STATE_RUNNING:
        if (Change(state, STATE_FINISHING))
          return SafeFinishRun(result);
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
        if (Change(state, STATE_COMPLETED_CANCEL_SCHEDULED))
          return;
        break;
      case STATE_CANCEL_WAIT_COMPLETION:
        MustChange(state, GetStateAfterCancel(), 498);
        return SafeFinishRun(result_);
      case STATE_PERFORM_CANCELLING:
        if (Change(state, STATE_PERFORM_CANCELLING_COMPLETED))
          return;
        break;
      case STATE_CANCELLING:
        if (Change(state, STATE_CANCELLING_COMPLETED))
          return;
        break;
      case STATE_COMPLETED_IN_PERFORM:
        return Report(SECOND_COMPLETED, 478);
      case STATE_COMPLETED_CANCEL_SCHEDULED:
        return Report(SECOND_COMPLETED, 506);
      case STATE_PERFORM_CANCELLING_COMPLETED:
        return Report(SECOND_COMPLETED, 523);
      case STATE_CANCELLING_COMPLETED:
        return Report(SECOND_COMPLETED_SUSPECTED, 540);
      case STATE_FINISHING:
        break;
    }
  }
}

void JobControl::Cancel() {
  for (;;) {
    switch (const State state = GetState()) {
      case STATE_BEGIN:
      case STATE_FINISHING:
        // Before the action returns there is no inner job to cancel yet, and in a finishing run it
        // is too late; the request is left for AfterPerform or for the next Perform.
        if (Change(state, STATE_CANCEL_SCHEDULED_WAIT_ALL))
          return;
        break;
      case STATE_RUNNING:
        if (Change(state, STATE_CANCELLING))
          return PassCancelOn();
        break;
      case STATE_COMPLETED_IN_PERFORM:
        if (Change(state, STATE_COMPLETED_CANCEL_SCHEDULED))
          return;
        break;
      default:
        // An earlier request is in hand. Its caller alone may end `STATE_CANCELLING`: it is still using the inner job.
        return;
    }
  }
}

// A result that arrives during the inner Cancel is left for this thread to deliver, which keeps
// the inner job alive until its Cancel has returned. If the job answers ERROR_CANCELLED from
// within Cancel, the state goes from STATE_CANCELLING through STATE_CANCELLING_COMPLETED and
// STATE_FINISHING to STATE_BEGIN.
void JobControl::PassCancelOn() {
  CancelInnerJob();
  if (Change(STATE_CANCELLING, STATE_CANCEL_WAIT_COMPLETION))
    return;
  if (Change(STATE_CANCELLING_COMPLETED, GetStateAfterCancel()))
    SafeFinishRun(result_);
}

void JobControl::CancelInnerJob() noexcept {
  // Nobody else can finish the run now, so an exception must not take this thread away.
  if (innerJob_)
    Detail::CallAndTrace({u"Cancel", SOURCE, __LINE__}, [this] { innerJob_->Cancel(); });
}

// Forgets a stored result but keeps a scheduled cancel. The table lets STATE_BEGIN be entered from
// STATE_FINISHING alone, hence the two steps.
void JobControl::AbandonRun() noexcept {
  handler_ = nullptr;
  // The action may have completed before it threw.
  if (Change(STATE_COMPLETED_IN_PERFORM, STATE_FINISHING))
    Change(STATE_FINISHING, STATE_BEGIN);
  else
    Change(STATE_COMPLETED_CANCEL_SCHEDULED, STATE_CANCEL_SCHEDULED_WAIT_ALL);
  result_ = GetPendingResultError();
}

// Takes the result by value, because callers pass `result_`, which is reset here. The members are
// cleared and the state is left before the handler runs, as it may start the next run or destroy
// the control. A Common::Error from the handler is traced; other exceptions go to the caller.
void JobControl::SafeFinishRun(Common::Error result) {
  ActionHandler* const handler = std::exchange(handler_, nullptr);
  result_ = GetPendingResultError();
  // The first change fails when a cancel is scheduled, either by the caller's own transition or by
  // a Cancel that came during STATE_FINISHING; it then stays for the next run.
  if (!Change(STATE_FINISHING, STATE_BEGIN) && GetState() != STATE_CANCEL_SCHEDULED_WAIT_ALL)
    Report("State() == STATE_CANCEL_SCHEDULED_WAIT_ALL && \"State logic broken.\"", 661);
  const std::shared_ptr<Job> innerJob = std::move(innerJob_);

  if (!handler) {
    const Common::Error error(ERROR_NULL_HANDLER, "Can't perform JobControl::SafeFinishRun with null handler.",
                              SOURCE.At("FinishRun", 665));
    return Common::TraceError(Detail::FAILURE_TRACE_LEVEL, error);
  }
  try {
    handler->Completed(result);
  } catch (const Common::Error&) {
    Common::TraceError(Detail::FAILURE_TRACE_LEVEL, ErrorFromCurrentException(FinishExceptionDescription()));
  }
}

Common::Error JobControl::DescribeResult(const Common::Error& result) const {
  if (!result.Failed() || !entity_)
    return result;
  // Without memory the failure goes on as it is: its codes matter more than its description.
  try {
    const EntityDescription description = entity_->Describe();
    Common::Error described(ERROR_JOB_FAILED, description.text, description.site);
    return described.GetCode() == ERROR_JOB_FAILED ? Common::WithCause(std::move(described), result) : result;
  } catch (const std::bad_alloc&) {
    return result;
  }
}

// ERROR_CANCELLED anywhere in the chain shows that the cancel worked and is used up. After any
// other result, success included, it stays scheduled and stops the next Perform.
JobControl::State JobControl::GetStateAfterCancel() const {
  return result_.HasCodeInChain(ERROR_CANCELLED) ? STATE_FINISHING : STATE_CANCEL_SCHEDULED_WAIT_ALL;
}

bool JobControl::Change(State from, State to) {
  return IsAllowed(from, to) && state_.compare_exchange_strong(from, to);
}

// For states that no other thread may leave, so that a failed change is a broken rule and not a
// lost race. It is reported, and the caller goes on.
void JobControl::MustChange(State from, State to, int line) {
  if (!Change(from, to))
    Report("syncPoint && \"State logic broken.\"", line);
}

}  // namespace Async
