#include "items/item_key_serializer.h"

#include "common/string.h"
#include "items/item_key_tags.h"
#include "kiv/algorithms/utils.h"

namespace Vosk::Zmk {
namespace {

const Common::String KEY_TYPE_NAME = u"Vosk::Zmk::ItemKey";

/// Writes each tag as a property.
class ContextSerializer final : public ItemKeyTagConsumer {
 public:
  ContextSerializer(Kiv::Construction::Unit& unit, Kiv::Construction::UnitFactory& factory)
      : unit_(unit), factory_(factory) {}

  bool Consume(const ItemKeyTag& tag) override {
    const Kiv::Name name(Common::Guid::ToString(tag.GetId()));
    Kiv::Util::AddProperty(unit_, name, factory_.CreateString(Common::WidenBytes(tag.GetValue())), factory_);
    return false;
  }

 private:
  Kiv::Construction::Unit& unit_;
  Kiv::Construction::UnitFactory& factory_;
};

}  // namespace

std::unique_ptr<Kiv::Construction::Unit> SerializeItemKey(const ItemKey& key, Kiv::Construction::UnitFactory& factory) {
  auto unit = factory.CreateComposite();
  Kiv::Util::AddProperty(*unit, KEY_ITEM_TYPE, factory.CreateString(Common::WidenBytes(key.GetType())), factory);
  Kiv::Util::AddProperty(*unit, KEY_LOCAL_ID, factory.CreateString(key.GetLocalID()), factory);
  Kiv::Util::AddFlagTrait(*unit, "PrimaryKey", factory);
  Kiv::Util::AddTrait(*unit, "Is", factory.CreateString(KEY_TYPE_NAME), factory);

  ContextSerializer tags(*unit, factory);
  ParseKeyTags(key, tags);
  return unit;
}

}  // namespace Vosk::Zmk
