#include "items/read_only_item.h"

#include <utility>

namespace Vosk::Zmk {

ReadOnlyItem::ReadOnlyItem(ItemKey key, SharedParents parents, ItemName name,
                           std::unique_ptr<const Kiv::View::Unit> attributes)
    : parents_(std::move(parents)), key_(std::move(key)), name_(std::move(name)), attributes_(std::move(attributes)) {}

ReadOnlyItem::ReadOnlyItem(ItemKey key, std::vector<ItemKey> parents, ItemName name,
                           std::unique_ptr<const Kiv::View::Unit> attributes)
    : ReadOnlyItem(std::move(key), std::make_shared<const std::vector<ItemKey>>(std::move(parents)), std::move(name),
                   std::move(attributes)) {}

ReadOnlyItem::ReadOnlyItem(ItemKey key, Common::String uriName, std::vector<ItemKey> parents, ItemName name,
                           std::unique_ptr<const Kiv::View::Unit> attributes)
    : ReadOnlyItem(std::move(key), std::move(parents), std::move(name), std::move(attributes)) {
  uriName_ = std::move(uriName);
}

ReadOnlyItem::ReadOnlyItem(const ReadOnlyItem& other)
    : Item(),
      uriName_(other.uriName_),
      parents_(other.parents_),
      key_(other.key_),
      name_(other.name_),
      attributes_(other.attributes_) {}

ItemKey ReadOnlyItem::GetKey() const { return key_; }

Common::String ReadOnlyItem::GetUriName() const { return uriName_ ? *uriName_ : key_.GetLocalID(); }

ItemName ReadOnlyItem::GetName() const { return name_; }

std::shared_ptr<const Kiv::View::Unit> ReadOnlyItem::GetAttributes() const { return attributes_; }

std::vector<ItemKey> ReadOnlyItem::GetParents() const { return *parents_; }

std::unique_ptr<Item> ReadOnlyItem::Clone() const { return std::make_unique<ReadOnlyItem>(*this); }

}  // namespace Vosk::Zmk
