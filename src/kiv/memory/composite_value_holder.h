#pragma once

#include <memory>

#include "kiv/construction.h"
#include "kiv/memory/members.h"

namespace Kiv {

class PropertyHolder final : public Construction::Property {
 public:
  /// Takes the unit, and raises `NullArgument` when there is none.
  PropertyHolder(const Name& name, std::unique_ptr<Construction::Unit>& unit);

  const Name& GetName() const override { return name_; }
  const View::Unit& GetUnit() const override { return *unit_; }
  Construction::Unit& GetUnit() override { return *unit_; }

 private:
  const Name name_;
  const std::unique_ptr<Construction::Unit> unit_;
};

class CompositeValueHolder final : public Construction::CompositeValue {
 public:
  void ForEach(ItemProcessor<const View::Property>& processor) const override;
  void ForEach(ItemProcessor<Modification::Property>& processor) override;
  void ForEach(ItemProcessor<Construction::Property>& processor) override;

  bool Find(const Name& name, ItemProcessor<const View::Property>& processor) const override;
  bool Find(const Name& name, ItemProcessor<Modification::Property>& processor) override;
  bool Find(const Name& name, ItemProcessor<Construction::Property>& processor) override;

  PropertyIterator<const View::Property> GetIterator() const override;
  PropertyIterator<Construction::Property> GetIterator() override;

  void Set(std::unique_ptr<Construction::Property>& property) override;
  void Remove(const Name& name) override;

 private:
  template <typename Face>
  class IteratorState;

  template <typename Face>
  bool ProcessNamed(const Name& name, ItemProcessor<Face>& processor) const;

  Members<Construction::Property> properties_;
};

}  // namespace Kiv
