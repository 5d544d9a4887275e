#pragma once

/// The tag text of a key carries further parts of an item's identity. It is a run of "#GUID{value}"; in a value, "##",
/// "{{" and "}}" stand for one such character.

#include <string>
#include <utility>

#include "common/guid.h"
#include "common/non_copyable.h"
#include "items/item_key.h"

namespace Vosk::Zmk {

class ItemKeyTag {
 public:
  ItemKeyTag(const Common::Guid& id, std::string value) : id_(id), value_(std::move(value)) {}

  Common::Guid GetId() const { return id_; }

  /// Unescaped, but otherwise the bytes of the tag text.
  const std::string& GetValue() const { return value_; }

 private:
  Common::Guid id_;
  std::string value_;
};

class ItemKeyTagConsumer : Common::NonCopyable {
 public:
  virtual ~ItemKeyTagConsumer() = default;

  /// Returns true to stop the parse.
  virtual bool Consume(const ItemKeyTag& tag) = 0;
};

/// Hands over the key's tags in the order of the text. No text is an error: what lies between tags is passed over, an
/// id that is no GUID reads as zero, a value without its "}" runs to the end, and a "#" with no "{" after it is no tag.
void ParseKeyTags(const ItemKey& key, ItemKeyTagConsumer& consumer);

}  // namespace Vosk::Zmk
