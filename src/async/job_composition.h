#pragma once

#include <memory>

#include "async/base_job.h"
#include "async/method_step_handler.h"
#include "async/step_control.h"

namespace Async {

/// The base of a job `T` whose steps are its own member functions.
template <typename T>
class JobComposition : public BaseJob {
 public:
  void Cancel() override { control_->Cancel(); }

 protected:
  using MethodHandler = Detail::ObjectMethodHandler<T>;

  StepControl& GetStepControl() const { return *control_; }

 private:
  const std::shared_ptr<StepControl> control_ = std::make_shared<StepControl>();
};

}  // namespace Async
