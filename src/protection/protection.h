#pragma once

#include <memory>

#include "async/action.h"
#include "common/non_copyable.h"
#include "items/item_key.h"
#include "kiv/view.h"

namespace Vosk::Pvx {

/// One run of protecting items. The host drives it; the library attaches no meaning to the order of the calls.
class Protection : Common::NonCopyable {
 public:
  virtual ~Protection() = default;

  virtual void Open() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual void Close() = 0;

  /// Completes the handler exactly once. The unit accompanies the item, as in a selection.
  virtual std::shared_ptr<Async::Job> Protect(const Zmk::ItemKey& key,
                                              const std::shared_ptr<const Kiv::View::Unit>& unit,
                                              Async::ActionHandler& handler) = 0;
};

class ProtectionFactory : Common::NonCopyable {
 public:
  virtual ~ProtectionFactory() = default;

  virtual std::unique_ptr<Protection> CreateProtection() = 0;
};

}  // namespace Vosk::Pvx
