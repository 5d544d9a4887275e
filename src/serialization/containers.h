#pragma once

/// Writing containers of strings to any serializer.

#include <string>
#include <vector>

#include "addon/dynamic_caster.h"
#include "common/string.h"
#include "serialization/meta_info.h"
#include "serialization/scopes.h"
#include "serialization/serializer.h"

namespace Serialization {

/// Walks a range of a standard container, which must outlive it, and writes each element as an "item".
template <typename Iterator>
class ValueIterator final : public ContainerIterator {
 public:
  ValueIterator(Iterator begin, Iterator end) : current_(begin), end_(end) {}

  bool HasNext() const override { return current_ != end_; }
  void Next() override { ++current_; }
  void Serialize(Serializer& serializer) override { Write(serializer, MetaInfo(Names::ITEM), *current_); }

 private:
  static void Write(Serializer& serializer, const MetaInfo& info, const Common::String& value) {
    serializer.SerializeString(info, value);
  }
  static void Write(Serializer& serializer, const MetaInfo& info, const std::string& value) {
    serializer.SerializeNarrowString(info, value);
  }

  Iterator current_;
  const Iterator end_;
};

/// Writes the list in one call if the serializer takes containers, and otherwise as an object that holds a "vector".
/// Every failure passes on, also that of an object's end.
template <typename Element>
void SerializeVector(Serializer& serializer, const MetaInfo& info, const std::vector<Element>& list) {
  ValueIterator elements(list.begin(), list.end());
  if (auto* containerAware = Common::CastTo<ContainerAwareSerializer>(serializer)) {
    containerAware->SerializeContainer(info, elements);
    return;
  }

  ObjectScope object(serializer, info);
  ObjectScope vector(serializer, MetaInfo(Names::VECTOR));
  for (; elements.HasNext(); elements.Next()) {
    const ContextGuard context(serializer);
    elements.Serialize(serializer);
  }
  vector.End();
  object.End();
}

}  // namespace Serialization
