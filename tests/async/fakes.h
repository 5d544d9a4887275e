/*
 * Gives the tests actions and steps whose behaviour is a lambda, and short forms for comparing
 * errors and traces. `CallAction` and `CallStep` pass each call straight to their function, so a
 * test decides there whether to complete the handler, return a job or throw. What such a function
 * captures by reference must outlive the action or step.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "async/action.h"
#include "async/error_codes.h"
#include "async/immediate_result.h"
#include "async/scoped_synchronization_callback.h"
#include "async/step_control.h"
#include "tests/support/errors.h"
#include "tests/support/manual_action.h"
#include "tests/support/recording_handler.h"
#include "tests/support/trace_log.h"

namespace Async {

using Testing::CodesOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::MakeError;
using Testing::ManualAction;
using Testing::RecordingHandler;
using Testing::TakeAssertions;

using Codes = std::vector<Common::ErrorCode>;

// Differs from the codes 1 and 2 that tests use for other errors, so `{1, FAILURE}` shows which
// error is the cause.
inline constexpr Common::ErrorCode FAILURE = 7;

class CallAction final : public Metronome {
 public:
  using Call = std::function<std::shared_ptr<Job>(ActionHandler&)>;

  explicit CallAction(Call call) : call_(std::move(call)) {}

  // Exceptions from the function pass through unchanged, which lets `Throwing` imitate an action
  // that fails to start.
  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return call_(handler); }

 private:
  const Call call_;
};

template <typename Exception>
CallAction::Call Throwing(Exception exception) {
  // The exception is kept by value and copied at each throw, so the action can be performed
  // repeatedly. It is thrown as the type given here, and the handler is not touched.
  return [exception](ActionHandler&) -> std::shared_ptr<Job> { throw exception; };
}

class CallStep final : public StepHandler {
 public:
  using Call = std::function<Common::Error(const Common::Error&)>;

  explicit CallStep(Call call, bool acceptsErrors = false) : call_(std::move(call)), acceptsErrors_(acceptsErrors) {}

  Common::Error Step(const Common::Error& previous) override { return call_(previous); }
  bool AcceptsErrors() const override { return acceptsErrors_; }

 private:
  const Call call_;
  const bool acceptsErrors_;
};

/// What a host does before it blocks the calling thread.
inline void NotifyThisThread(void* context = nullptr) { GetSynchronizationCallbackStorage()->Notify(context); }

/// The level and the codes of each error that has been traced.
using Traced = std::pair<int, Codes>;

// Keeps the whole chain of each record: error 1 caused by 7, traced at level 4, becomes `{4, {1,
// 7}}`.
inline std::vector<Traced> TakeTracedErrors() {
  std::vector<Traced> errors;
  for (const Testing::TraceRecord& record : Testing::TakeTraces())
    errors.emplace_back(record.level, CodesOf(record.error));
  return errors;
}

/// The level and the text of each record that has been traced.
inline std::vector<std::pair<int, std::string>> TakeTracedTexts() {
  std::vector<std::pair<int, std::string>> texts;
  for (const Testing::TraceRecord& record : Testing::TakeTraces())
    texts.emplace_back(record.level, record.text);
  return texts;
}

}  // namespace Async
