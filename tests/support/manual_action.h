#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "async/action.h"
#include "async/error.h"
#include "async/service.h"

namespace Testing {

/// A job whose `Cancel` makes a call.
class FakeJob final : public Async::Job {
 public:
  explicit FakeJob(std::function<void()> onCancel = [] {}) : onCancel_(std::move(onCancel)) {}

  Async::EntityDescription Describe() const override { return {{}, u"fake job"}; }
  std::uint64_t GetId() const override { return 0; }
  void Cancel() override { onCancel_(); }

 private:
  const std::function<void()> onCancel_;
};

/// An action, fit to be a metronome too, that runs until the test completes it. For one thread and one run at a time.
class ManualAction : public Async::Metronome {
 public:
  enum class OnCancel { GO_ON, COMPLETE };

  explicit ManualAction(OnCancel onCancel = OnCancel::GO_ON) : onCancel_(onCancel) {}

  std::shared_ptr<Async::Job> Perform(Async::ActionHandler& handler) override {
    if (throwOnPerform.Failed())
      throw throwOnPerform;
    auto job = std::make_shared<FakeJob>([this] {
      ++cancels;
      if (onCancel_ == OnCancel::COMPLETE && handler_)
        Complete(Async::MakeCancelledError({}));
    });
    EXPECT_FALSE(IsRunning());
    ++starts;
    handler_ = &handler;
    return job;
  }

  bool IsRunning() const { return handler_ != nullptr; }

  void Complete(const Common::Error& result = Common::Success) {
    ASSERT_TRUE(IsRunning());
    std::exchange(handler_, nullptr)->Completed(result);
  }

  int starts = 0;
  int cancels = 0;
  Common::Error throwOnPerform;  ///< While it is a failure, `Perform` throws it.

 private:
  const OnCancel onCancel_;
  Async::ActionHandler* handler_ = nullptr;
};

}  // namespace Testing
