#pragma once

#include <memory>

#include "async/action.h"
#include "common/non_copyable.h"
#include "items/item_key.h"
#include "kiv/view.h"

namespace Vosk::Pvx {

/// What has been picked for protection. The host has the real one; those of the library lead to it.
///
/// An asynchronous operation completes its handler exactly once. Its caller keeps the job and the selection until then;
/// keys and units are borrowed for the call only.
class Selection : Common::NonCopyable {
 public:
  virtual ~Selection() = default;

  /// The unit accompanies the item. It may be null, and the library does not look into it.
  virtual std::shared_ptr<Async::Job> Include(const Zmk::ItemKey& key,
                                              const std::shared_ptr<const Kiv::View::Unit>& unit,
                                              Async::ActionHandler& handler) = 0;

  virtual std::shared_ptr<Async::Job> Exclude(const Zmk::ItemKey& key, Async::ActionHandler& handler) = 0;

  virtual bool Contains(const Zmk::ItemKey& key) const = 0;
};

class SelectionFactory : Common::NonCopyable {
 public:
  virtual ~SelectionFactory() = default;

  /// A selection that leads to `input`. Both the input and the factory must outlive it.
  virtual std::unique_ptr<Selection> CreateSelection(Selection& input) = 0;
};

}  // namespace Vosk::Pvx
