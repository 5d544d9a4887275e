#pragma once

#include <memory>

#include "addon/component_registry.h"
#include "common/non_copyable.h"
#include "items/item_attribute_builder.h"
#include "items/item_key.h"
#include "kiv/unit_factory.h"

namespace PvxFileItemProvider {

/// Names the machine that an item belongs to, by the key of its root item.
class MachineIDAttributeBuilder final : public Vosk::Pvx::ItemAttributeBuilder {
 public:
  /// The factory must outlive the builder.
  MachineIDAttributeBuilder(Kiv::Construction::UnitFactory* unitFactory, Vosk::Zmk::ItemKey machineKey);

  void Build(Kiv::Construction::Unit& attributes) override;

 private:
  Kiv::Construction::UnitFactory* const unitFactory_;
  const Vosk::Zmk::ItemKey machineKey_;
};

class ItemAttributeBuilderFactory : Common::NonCopyable {
 public:
  virtual ~ItemAttributeBuilderFactory() = default;

  /// The builder for the items below the root item.
  virtual std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> CreateBuilder(Core::ComponentRegistry& registry,
                                                                         const Vosk::Zmk::ItemKey& rootKey) = 0;
};

/// Makes the builder of what the items of every file provider have.
class CommonItemAttributeBuilderFactory : public ItemAttributeBuilderFactory {
 public:
  std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> CreateBuilder(Core::ComponentRegistry& registry,
                                                                 const Vosk::Zmk::ItemKey& rootKey) override;
};

}  // namespace PvxFileItemProvider
