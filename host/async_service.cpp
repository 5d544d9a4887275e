#include "host/async_service.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Asio's own locks already order its handlers, and ThreadSanitizer does not support the fences that it would add.
#define BOOST_ASIO_DISABLE_FENCED_BLOCK
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "async/error.h"
#include "common/scope_exit.h"
#include "common/trace.h"
#include "host/result_of.h"

namespace Host {
namespace {

namespace Asio = boost::asio;

constexpr Common::SourceFile SOURCE{"host/async_service", 0x4e97a1c3d05b8f21};
constexpr int FAILURE_TRACE_LEVEL = 4;

constinit std::atomic<std::uint64_t> lastJobId{0};

/// For the calls into the library whose exceptions have nobody to go to.
template <typename Call>
void CallAndTrace(Call&& call) noexcept {
  const Common::Error failure = ResultOf([&] {
    call();
    return Common::Success;
  });
  if (failure.Failed())
    Common::TraceError(FAILURE_TRACE_LEVEL, failure);
}

/// Threads that serve one queue until it is empty and this is destroyed.
class Pool : Common::NonCopyable {
 public:
  explicit Pool(std::size_t threadCount) {
    for (std::size_t i = 0; i < threadCount; ++i)
      threads_.emplace_back([this] { context_.run(); });
  }

  Asio::io_context& GetContext() { return context_; }

 private:
  // In this order the threads are let go and joined, also when the constructor fails half way.
  Asio::io_context context_;
  std::vector<std::jthread> threads_;
  Asio::executor_work_guard<Asio::io_context::executor_type> guard_{context_.get_executor()};
};

/// The jobs that are under way.
class ActiveJobs : Common::NonCopyable {
 public:
  using Position = std::list<std::shared_ptr<Async::Job>>::iterator;

  /// Lists the job and calls `start` with its position, from when on it may be removed. `start` runs under the lock, so
  /// that `CancelAll` never meets a job that has not started.
  template <typename Start>
  void Add(const std::shared_ptr<Async::Job>& job, Start&& start) {
    std::unique_lock lock(mutex_);
    const auto position = jobs_.insert(jobs_.end(), job);
    Common::ScopeExit undo([&] { jobs_.erase(position); });
    start(position);
    undo.Dismiss();

    const bool cancelling = cancelling_;
    lock.unlock();
    if (cancelling)
      job->Cancel();
  }

  /// The caller holds a reference of its own to the job.
  void Remove(Position position) {
    const std::scoped_lock lock(mutex_);
    jobs_.erase(position);
    if (jobs_.empty())
      emptied_.notify_all();
  }

  /// Also cancels those that are added later.
  void CancelAll() {
    std::unique_lock lock(mutex_);
    cancelling_ = true;
    // Rotating the list visits them all without a copy, for which there might be no memory.
    for (std::size_t left = jobs_.size(); left != 0 && !jobs_.empty(); --left) {
      const std::shared_ptr<Async::Job> job = jobs_.front();
      jobs_.splice(jobs_.end(), jobs_, jobs_.begin());
      lock.unlock();
      job->Cancel();
      lock.lock();
    }
  }

  void WaitUntilEmpty() {
    std::unique_lock lock(mutex_);
    emptied_.wait(lock, [this] { return jobs_.empty(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable emptied_;
  std::list<std::shared_ptr<Async::Job>> jobs_;
  bool cancelling_ = false;
};

class ServiceJob : public Async::Job {
 public:
  ServiceJob(ActiveJobs& active, Async::ActionHandler& handler) : active_(active), handler_(handler) {}

  Async::EntityDescription Describe() const override { return {SOURCE.At("Describe", __LINE__), u"Job of the host"}; }
  std::uint64_t GetId() const override { return id_; }

  void SetPosition(ActiveJobs::Position position) { position_ = position; }

 protected:
  /// Called once, by somebody who keeps the job alive.
  void Finish(Common::Error result) noexcept {
    CallAndTrace([&] { handler_.Completed(result); });
    // The result may refer to the library, which can be unloaded as soon as the last job is off the list.
    result = Common::Success;
    active_.Remove(position_);
  }

 private:
  const std::uint64_t id_ = ++lastJobId;
  ActiveJobs& active_;
  ActiveJobs::Position position_;
  Async::ActionHandler& handler_;
};

class WorkJob final : public ServiceJob {
 public:
  WorkJob(ActiveJobs& active, Async::ActionHandler& handler, std::shared_ptr<Async::Work> work)
      : ServiceJob(active, handler), work_(std::move(work)) {}

  void Run() noexcept {
    Common::Error result = ResultOf([this] { return work_->Execute(); });
    TakeWork().reset();
    Finish(std::move(result));
  }

  void Cancel() override {
    // Only the first caller takes the lock, so that none waits for another.
    if (cancelled_.exchange(true))
      return;
    const std::scoped_lock lock(mutex_);
    if (work_)
      CallAndTrace([this] { work_->Cancel(); });
  }

 private:
  std::shared_ptr<Async::Work> TakeWork() {
    const std::scoped_lock lock(mutex_);
    return std::move(work_);
  }

  std::mutex mutex_;  ///< Keeps the completion, after which the work may go, from overtaking the work's `Cancel`.
  std::shared_ptr<Async::Work> work_;
  std::atomic<bool> cancelled_{false};
};

class PeriodJob final : public ServiceJob, public std::enable_shared_from_this<PeriodJob> {
 public:
  using ServiceJob::ServiceJob;

  void Start(Asio::io_context& context, std::chrono::milliseconds period) {
    const std::scoped_lock lock(mutex_);
    timer_.emplace(context, period);
    timer_->async_wait([self = shared_from_this()](const boost::system::error_code&) {
      if (self->TakeTimer())
        self->Finish(Common::Success);
    });
  }

  void Cancel() override {
    if (!TakeTimer())
      return;
    const std::shared_ptr<PeriodJob> self = shared_from_this();
    Finish(Async::MakeCancelledError(SOURCE.At("Cancel", __LINE__)));
  }

 private:
  /// True for one caller only. The timer goes at once, since the job may outlive the timer's context.
  bool TakeTimer() {
    const std::scoped_lock lock(mutex_);
    const bool running = timer_.has_value();
    timer_.reset();
    return running;
  }

  std::mutex mutex_;
  std::optional<Asio::steady_timer> timer_;
};

class TimerMetronome final : public Async::Metronome {
 public:
  TimerMetronome(ActiveJobs& active, Asio::io_context& context, std::chrono::milliseconds period)
      : active_(active), context_(context), period_(period) {}

  std::shared_ptr<Async::Job> Perform(Async::ActionHandler& handler) override {
    const auto job = std::make_shared<PeriodJob>(active_, handler);
    active_.Add(job, [&](ActiveJobs::Position position) {
      job->SetPosition(position);
      job->Start(context_, period_);
    });
    return job;
  }

 private:
  ActiveJobs& active_;
  Asio::io_context& context_;
  const std::chrono::milliseconds period_;
};

}  // namespace

struct AsyncService::Machinery {
  explicit Machinery(std::size_t threadCount) : workers(std::max<std::size_t>(threadCount, 1)) {}

  ActiveJobs active;
  Pool workers;
  Pool timers{1};
  std::mutex metronomesMutex;
  std::map<std::uint32_t, TimerMetronome> metronomes;
};

AsyncService::AsyncService(std::size_t threadCount) : machinery_(std::make_unique<Machinery>(threadCount)) {}

AsyncService::~AsyncService() {
  machinery_->active.CancelAll();
  machinery_->active.WaitUntilEmpty();
}

void AsyncService::Drain() {
  callbacks_.Notify(nullptr);
  machinery_->active.WaitUntilEmpty();
}

std::shared_ptr<Async::Job> AsyncService::Execute(Async::Work& work, Async::ActionHandler& handler) {
  return ExecuteShared(std::shared_ptr<Async::Work>(std::shared_ptr<void>(), &work), handler);
}

std::shared_ptr<Async::Job> AsyncService::ExecuteShared(const std::shared_ptr<Async::Work>& work,
                                                        Async::ActionHandler& handler) {
  return ExecuteShared(std::shared_ptr<Async::Work>(work), handler);
}

std::shared_ptr<Async::Job> AsyncService::ExecuteShared(std::shared_ptr<Async::Work>&& work,
                                                        Async::ActionHandler& handler) {
  const auto job = std::make_shared<WorkJob>(machinery_->active, handler, std::move(work));
  machinery_->active.Add(job, [&](ActiveJobs::Position position) {
    job->SetPosition(position);
    Asio::post(machinery_->workers.GetContext(), [job] { job->Run(); });
  });
  return job;
}

Async::Metronome* AsyncService::GetMetronome(std::uint32_t period) {
  const std::scoped_lock lock(machinery_->metronomesMutex);
  const auto [entry, made] = machinery_->metronomes.try_emplace(
      period, machinery_->active, machinery_->timers.GetContext(), std::chrono::milliseconds(period));
  return &entry->second;
}

}  // namespace Host
