#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include <gtest/gtest.h>

#include "async/action.h"
#include "common/error.h"

namespace Testing {

/// Keeps the result of one operation; a second completion fails the test. Any thread may call, and recording allocates
/// nothing. It may be destroyed as soon as `Wait` has returned.
class RecordingHandler final : public Async::ActionHandler {
 public:
  RecordingHandler() = default;

  /// `then` runs inside the completion, before that becomes visible. What it throws passes on.
  explicit RecordingHandler(std::function<void()> then) : then_(std::move(then)) {}

  void Completed(const Common::Error& result) override {
    try {
      if (then_)
        then_();
    } catch (...) {
      Record(result);
      throw;
    }
    Record(result);
  }

  bool IsCompleted() const {
    const std::scoped_lock lock(mutex_);
    return completed_;
  }

  /// Fails the test when there has been no completion.
  Common::Error GetResult() const {
    const std::scoped_lock lock(mutex_);
    EXPECT_TRUE(completed_) << "the handler has not been completed";
    return result_;
  }

  Common::Error Wait() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return completed_; });
    return result_;
  }

 private:
  void Record(const Common::Error& result) {
    const std::scoped_lock lock(mutex_);
    EXPECT_FALSE(completed_) << "the handler has been completed twice";
    completed_ = true;
    result_ = result;
    changed_.notify_all();
  }

  const std::function<void()> then_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool completed_ = false;
  Common::Error result_;
};

}  // namespace Testing
