#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "async/service.h"
#include "async/synchronization_callback.h"
#include "host/result_of.h"
#include "host/scoped_async_service.h"
#include "host/thread_environments.h"
#include "tests/support/manual_action.h"

namespace Testing {

/// A service without threads: works wait in a queue until the test runs them, and a metronome period lasts until the
/// test ends it. It is the host's service for as long as it lives. For one thread.
class ManualService final : public Async::Service, Async::MetronomeSource {
 public:
  ~ManualService() override { EXPECT_EQ(CountQueued(), 0u) << "works have been left in the queue"; }

  std::size_t CountQueued() const { return queue_.size(); }

  /// Runs the oldest work, lets go of it and completes its handler. Returns false when there is none.
  bool RunOne() {
    if (queue_.empty())
      return false;
    const std::shared_ptr<Entry> entry = std::move(queue_.front());
    queue_.pop_front();
    const Common::Error result = Host::ResultOf([&] { return entry->work->Execute(); });
    entry->work.reset();
    entry->handler.Completed(result);
    return true;
  }

  void RunAll() {
    while (RunOne()) {
    }
  }

  std::shared_ptr<Async::Job> Execute(Async::Work& work, Async::ActionHandler& handler) override {
    return ExecuteShared(std::shared_ptr<Async::Work>(std::shared_ptr<void>(), &work), handler);
  }

  using Service::ExecuteShared;
  std::shared_ptr<Async::Job> ExecuteShared(const std::shared_ptr<Async::Work>& work,
                                            Async::ActionHandler& handler) override {
    const auto entry = std::make_shared<Entry>(Entry{work, handler});
    auto job = std::make_shared<FakeJob>([entry] {
      if (entry->work)
        entry->work->Cancel();
    });
    queue_.push_back(entry);
    return job;
  }

  Async::ThreadEnvironmentProvider* GetThreadEnvironmentProvider() override { return &environments_; }
  Async::SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() override { return &callbacks_; }
  Async::MetronomeSource* GetMetronomeSource() override { return noMetronomeSource ? nullptr : this; }

  /// The periods that are running.
  std::list<ManualAction*> GetPeriods() {
    std::list<ManualAction*> running;
    for (ManualAction& metronome : metronomes_) {
      if (metronome.IsRunning())
        running.push_back(&metronome);
    }
    return running;
  }

  int periodsStarted = 0;
  std::uint32_t lastPeriod = 0;
  Common::Error metronomesThrow;   ///< What the `Perform` of each metronome handed out from now on throws, if anything.
  bool noMetronomeSource = false;  ///< While set, the service answers null for its metronome source.
  bool noMetronome = false;        ///< While set, the source answers null for a metronome.

 private:
  struct Entry {
    std::shared_ptr<Async::Work> work;
    Async::ActionHandler& handler;
  };

  Async::Metronome* GetMetronome(std::uint32_t period) override {
    ++periodsStarted;
    lastPeriod = period;
    if (noMetronome)
      return nullptr;
    ManualAction* idle = nullptr;
    for (ManualAction& metronome : metronomes_) {
      if (!metronome.IsRunning()) {
        idle = &metronome;
        break;
      }
    }
    if (!idle)
      idle = &metronomes_.emplace_back(ManualAction::OnCancel::COMPLETE);
    idle->throwOnPerform = metronomesThrow;
    return idle;
  }

  std::list<std::shared_ptr<Entry>> queue_;
  std::list<ManualAction> metronomes_;
  Host::ThreadEnvironments environments_;
  Async::TlsSynchronizationCallbackStorage callbacks_;
  const Host::ScopedAsyncService scope_{this};
};

/// The switches of `ManualService` by which it gives no metronome, each with its name.
inline constexpr std::pair<bool ManualService::*, const char*> MISSING_METRONOMES[] = {
    {&ManualService::noMetronomeSource, "no metronome source"}, {&ManualService::noMetronome, "no metronome"}};

}  // namespace Testing
