#pragma once

#include <memory>
#include <utility>

#include "async/work.h"

namespace Async {

struct EmptyData {};

/// A work over a call that has no result and cannot be cancelled. Holds the data for as long as it lives.
template <typename Call, typename Data>
class SilentWorkAdaptor final : public Work {
 public:
  SilentWorkAdaptor(Call call, Data data) : call_(std::move(call)), data_(std::move(data)) {}

  Common::Error Execute() override {
    call_();
    return Common::Success;
  }

  void Cancel() override {}

 private:
  Call call_;
  const Data data_;
};

template <typename Call, typename Data = EmptyData>
std::unique_ptr<Work> MakeSilentWork(Call call, Data data = {}) {
  return std::make_unique<SilentWorkAdaptor<Call, Data>>(std::move(call), std::move(data));
}

}  // namespace Async
