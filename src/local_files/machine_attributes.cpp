/*
 * Adds to an item's attributes the machine it belongs to, as the serialized key of the root item.
 * The factory returns the builder inside a composite, which a provider's own factory can nest
 * beside further builders, as the local add-on does.
 */
#include "local_files/machine_attributes.h"

#include <utility>

#include "items/item_key_serializer.h"
#include "kiv/algorithms/utils.h"
#include "local_files/attribute_names.h"

namespace PvxFileItemProvider {

MachineIDAttributeBuilder::MachineIDAttributeBuilder(Kiv::Construction::UnitFactory* unitFactory,
                                                     Vosk::Zmk::ItemKey machineKey)
    : unitFactory_(unitFactory), machineKey_(std::move(machineKey)) {}

void MachineIDAttributeBuilder::Build(Kiv::Construction::Unit& attributes) {
  Kiv::Util::AddProperty(attributes, ATTRIBUTE_MACHINE_ID, SerializeItemKey(machineKey_, *unitFactory_), *unitFactory_);
}

std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> CommonItemAttributeBuilderFactory::CreateBuilder(
    Core::ComponentRegistry&, const Vosk::Zmk::ItemKey& rootKey) {
  auto composite = std::make_shared<Vosk::Pvx::CompositeItemAttributeBuilder>();
  // The builder keeps its own copy of the key, so `rootKey` may end with this call.
  composite->Add(std::make_shared<MachineIDAttributeBuilder>(Kiv::GetViewUnitFactory(), rootKey));
  return composite;
}

}  // namespace PvxFileItemProvider
