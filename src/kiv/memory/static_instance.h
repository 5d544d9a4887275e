#pragma once

#include <atomic>
#include <memory>

#include "common/non_copyable.h"
#include "kiv/construction.h"

namespace Kiv::Util {

/// A unit that is made when it is first asked for. Can be `constinit`.
class StaticInstance : Common::NonCopyable {
 public:
  using Creator = std::unique_ptr<Construction::Unit> (*)();

  constexpr explicit StaticInstance(Creator creator) : creator_(creator) {}
  virtual ~StaticInstance();

  /// Any thread may call. There is no lock: threads that race each run the creator, and all get the same result. When
  /// the creator throws or gives null, so does this, and the next call tries again.
  Construction::Unit* Get();

 private:
  const Creator creator_;
  std::atomic<Construction::Unit*> instance_{nullptr};
};

}  // namespace Kiv::Util
