#pragma once

#include "async/error.h"
#include "async/step_control.h"
#include "common/error.h"
#include "common/safe_assert.h"

namespace Async::Detail {

/// A step that is a member function of an object, which is not owned. Only the form that takes the previous result
/// accepts failures.
template <typename T>
class ObjectMethodHandler final : public StepHandler {
 public:
  using ResultMethod = Common::Error (T::*)(const Common::Error& previous);
  using PlainMethod = Common::Error (T::*)();
  using HandlerMethod = void (T::*)(ObjectMethodHandler& handler);

  /// Bound to nothing: reaching it is reported as an assertion.
  ObjectMethodHandler() = default;

  ObjectMethodHandler(T* object, ResultMethod method) : resultMethod_(method), object_(object) {}
  ObjectMethodHandler(T* object, PlainMethod method) : plainMethod_(method), object_(object) {}
  ObjectMethodHandler(T* object, HandlerMethod method) : handlerMethod_(method), object_(object) {}

  Common::Error Step(const Common::Error& previous) override {
    if (!object_) {
      if (!previous.Failed())
        Common::AssertFailed("result != Common::Success && \"Logic broken\"", SOURCE_PATH, 65);
      Common::AssertFailed("!\"Don't think about rollback in the middle of action. Initialize it from the begining.\"",
                           SOURCE_PATH, 67);
      return previous;
    }

    if (resultMethod_)
      return (object_->*resultMethod_)(previous);
    if (plainMethod_)
      return (object_->*plainMethod_)();
    if (!handlerMethod_)
      return GetPendingResultError();
    (object_->*handlerMethod_)(*this);
    return Common::Success;
  }

  bool AcceptsErrors() const override { return resultMethod_ != nullptr; }

 private:
  static constexpr const char* SOURCE_PATH = R"(enterprise\common\async\include\detail\method_step_handler)";

  const ResultMethod resultMethod_ = nullptr;
  const PlainMethod plainMethod_ = nullptr;
  const HandlerMethod handlerMethod_ = nullptr;
  T* const object_ = nullptr;
};

}  // namespace Async::Detail
