#pragma once

#include <utility>

#include "common/non_copyable.h"

namespace Common {

/// Runs a clean-up when the scope is left, in whatever way. The clean-up must not throw.
template <typename Cleanup>
class [[nodiscard]] ScopeExit : NonCopyable {
 public:
  explicit ScopeExit(Cleanup cleanup) : cleanup_(std::move(cleanup)) {}

  ~ScopeExit() {
    if (armed_)
      cleanup_();
  }

  void Dismiss() { armed_ = false; }

 private:
  Cleanup cleanup_;
  bool armed_ = true;
};

}  // namespace Common
