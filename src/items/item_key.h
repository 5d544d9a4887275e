#pragma once

#include <string>
#include <utility>

#include "common/string.h"

namespace Vosk::Zmk {

/// The identity of an item. Its layout is shared with the host. The empty key stands for a missing parent.
class ItemKey {
 public:
  ItemKey() = default;

  /// Only the host gives keys a tag text; `items/item_key_tags.h` reads it.
  ItemKey(Common::String localId, std::string type, std::string tagText = {})
      : localId_(std::move(localId)), type_(std::move(type)), tagText_(std::move(tagText)) {}

  /// The identity among the items of one type, such as a path. A temporary key, as `Item::GetKey` gives, hands it over.
  const Common::String& GetLocalID() const& { return localId_; }
  Common::String GetLocalID() && { return std::move(localId_); }

  const std::string& GetType() const { return type_; }
  const std::string& GetTagText() const { return tagText_; }

  friend bool operator==(const ItemKey& left, const ItemKey& right) {
    return left.type_ == right.type_ && left.localId_ == right.localId_ && left.tagText_ == right.tagText_;
  }

 private:
  Common::String localId_;
  std::string type_;
  std::string tagText_;
};

/// What users see of an item. Its layout is shared with the host. Names that differ in case are different.
class ItemName {
 public:
  explicit ItemName(Common::String text) : text_(std::move(text)) {}

  const Common::String& GetText() const { return text_; }

  friend bool operator==(const ItemName&, const ItemName&) = default;

 private:
  Common::String text_;
};

}  // namespace Vosk::Zmk
