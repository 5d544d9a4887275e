#pragma once

#include <cstdint>

#include "async/action.h"
#include "common/error_location.h"
#include "common/text_bundle.h"

namespace Async {

/// 1, 2, 3, ... within this module. Any thread may call.
std::uint64_t NextJobId() noexcept;

/// The text is empty when the bundle lacks it.
EntityDescription MakeEntityDescription(Common::ErrorLocation site, Common::TextId text);

/// The base of every job of the library.
class BaseJob : public Job {
 public:
  EntityDescription Describe() const override;
  std::uint64_t GetId() const override { return id_; }

 private:
  const std::uint64_t id_ = NextJobId();
};

}  // namespace Async
