#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/string.h"
#include "items/item.h"
#include "items/item_key.h"
#include "kiv/view.h"

namespace Vosk::Zmk {

/// The item that every item of the library is, or derives from. The attributes may be null.
class ReadOnlyItem : public Item {
 public:
  /// Parent keys that the items of one listing hold in common, to save a copy for each. Never null.
  using SharedParents = std::shared_ptr<const std::vector<ItemKey>>;

  /// These two give the item its key's local id as its URI name.
  ReadOnlyItem(ItemKey key, SharedParents parents, ItemName name, std::unique_ptr<const Kiv::View::Unit> attributes);
  ReadOnlyItem(ItemKey key, std::vector<ItemKey> parents, ItemName name,
               std::unique_ptr<const Kiv::View::Unit> attributes);

  ReadOnlyItem(ItemKey key, Common::String uriName, std::vector<ItemKey> parents, ItemName name,
               std::unique_ptr<const Kiv::View::Unit> attributes);

  /// Shares the attributes.
  ReadOnlyItem(const ReadOnlyItem& other);

  ItemKey GetKey() const override;
  Common::String GetUriName() const override;
  ItemName GetName() const override;
  std::shared_ptr<const Kiv::View::Unit> GetAttributes() const override;
  std::vector<ItemKey> GetParents() const override;

  /// A plain `ReadOnlyItem`: a derived class's own `GetUriName` does not carry over.
  std::unique_ptr<Item> Clone() const override;

 private:
  std::optional<Common::String> uriName_;  ///< None stands for the key's local id.
  SharedParents parents_;
  ItemKey key_;
  ItemName name_;
  std::shared_ptr<const Kiv::View::Unit> attributes_;
};

}  // namespace Vosk::Zmk
