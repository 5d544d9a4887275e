#pragma once

#include <memory>

#include "common/error.h"
#include "common/non_copyable.h"
#include "items/item.h"

namespace Vosk::Pvx {

/// Produces items on demand, for one thread at a time.
class ItemIterator : Common::NonCopyable {
 public:
  virtual ~ItemIterator() = default;

  /// `item` arrives empty. The caller stops asking once it stays so, or once this fails.
  virtual Common::Error Next(std::unique_ptr<Zmk::Item>& item) = 0;
};

}  // namespace Vosk::Pvx
