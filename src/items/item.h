#pragma once

#include <memory>
#include <vector>

#include "common/non_copyable.h"
#include "common/string.h"
#include "items/item_key.h"
#include "kiv/view.h"

namespace Vosk::Zmk {

/// A node of the host's item tree. It never changes, so any thread may read it.
/// An item that came from the library must be destroyed before the library is unloaded, and so must its attributes.
class Item : Common::NonCopyable {
 public:
  virtual ~Item() = default;

  virtual ItemKey GetKey() const = 0;

  /// The item's step in a URI.
  virtual Common::String GetUriName() const = 0;

  virtual ItemName GetName() const = 0;

  /// May be null.
  virtual std::shared_ptr<const Kiv::View::Unit> GetAttributes() const = 0;

  /// The items under which this one sits; there may be none.
  virtual std::vector<ItemKey> GetParents() const = 0;

  virtual std::unique_ptr<Item> Clone() const = 0;
};

/// Receives the items of one request, one at a time and never on two threads at once.
/// Must outlive the request's completion.
class ItemConsumer : Common::NonCopyable {
 public:
  virtual ~ItemConsumer() = default;

  /// Takes the item. Returns true to stop the producer.
  virtual bool Consume(std::unique_ptr<Item> item) = 0;
};

}  // namespace Vosk::Zmk
