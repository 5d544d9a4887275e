#pragma once

/// Consumers that keep what they are given. Read them once the request has completed.

#include <cstddef>
#include <limits>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "common/string.h"
#include "items/item.h"
#include "items/item_type.h"

namespace Vosk::Zmk {

/// Lets GoogleTest show a key.
inline void PrintTo(const ItemKey& key, std::ostream* out) {
  *out << key.GetType() << " '" << Common::MakeUtf8String(key.GetLocalID().c_str()) << "'" << key.GetTagText();
}

}  // namespace Vosk::Zmk

namespace Testing {

class ItemCollector final : public Vosk::Zmk::ItemConsumer {
 public:
  /// Asks the producer to stop from the Nth item on, and still keeps any that follow.
  explicit ItemCollector(std::size_t stopAt = std::numeric_limits<std::size_t>::max()) : stopAt_(stopAt) {}

  bool Consume(std::unique_ptr<Vosk::Zmk::Item> item) override {
    items.push_back(std::move(item));
    return items.size() >= stopAt_;
  }

  std::vector<Vosk::Zmk::ItemKey> GetKeys() const {
    std::vector<Vosk::Zmk::ItemKey> keys;
    for (const auto& item : items)
      keys.push_back(item->GetKey());
    return keys;
  }

  std::vector<Common::String> GetNames() const {
    std::vector<Common::String> names;
    for (const auto& item : items)
      names.push_back(item->GetName().GetText());
    return names;
  }

  std::vector<std::unique_ptr<Vosk::Zmk::Item>> items;

 private:
  const std::size_t stopAt_;
};

class ItemTypeCollector final : public Vosk::Zmk::ItemTypeConsumer {
 public:
  bool Consume(const std::shared_ptr<Vosk::Zmk::ItemType>& type) override {
    types.push_back(type);
    return false;
  }

  std::vector<std::shared_ptr<Vosk::Zmk::ItemType>> types;
};

}  // namespace Testing
