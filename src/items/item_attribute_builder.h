#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/non_copyable.h"
#include "kiv/construction.h"

namespace Vosk::Pvx {

/// Contributes to the attributes of every item of a provider. Several listings may call it at once.
class ItemAttributeBuilder : Common::NonCopyable {
 public:
  virtual ~ItemAttributeBuilder() = default;

  /// Adds to the composite. What it has added before it throws stays there.
  virtual void Build(Kiv::Construction::Unit& attributes) = 0;
};

/// Runs other builders in the order they were added, up to the first that throws.
class CompositeItemAttributeBuilder final : public ItemAttributeBuilder {
 public:
  ~CompositeItemAttributeBuilder() override {
    // A vector promises no order of destruction.
    for (auto& builder : builders_)
      builder.reset();
  }

  /// Null is ignored. Not to be called once `Build` is in use.
  void Add(std::shared_ptr<ItemAttributeBuilder> builder) {
    if (builder)
      builders_.push_back(std::move(builder));
  }

  void Build(Kiv::Construction::Unit& attributes) override {
    for (const auto& builder : builders_)
      builder->Build(attributes);
  }

 private:
  std::vector<std::shared_ptr<ItemAttributeBuilder>> builders_;
};

}  // namespace Vosk::Pvx
