#pragma once

/// The face of a unit tree for its owner, who may give it children and traits. An operation that takes an object leaves
/// the caller's pointer empty, and raises `NullArgument` when it was empty before.

#include <cstdint>
#include <memory>

#include "kiv/modification.h"

namespace Kiv::Construction {

class Traits : public Modification::Traits {
 public:
  /// Deletes the trait instead when one of the same name with an equal value is there.
  virtual void Add(std::unique_ptr<View::Trait>& trait) = 0;

  /// Deletes every trait of the name and returns their number.
  virtual std::uint32_t Remove(const Name& name) = 0;
};

class UnitBuilder;

class Unit : public Modification::Unit {
 public:
  using Visitor = UnitBuilder;

  using Modification::Unit::Accept;
  using Modification::Unit::GetTraits;

  virtual void Accept(UnitBuilder& builder) = 0;
  virtual Traits& GetTraits() = 0;
};

class Property : public Modification::Property {
 public:
  using Modification::Property::GetUnit;
  Unit& GetUnit() override = 0;
};

class NilValue : public Modification::NilValue {};

template <typename T>
class ScalarValue : public Modification::ScalarValue<T> {};

template <typename T>
class ComplexValue : public Modification::ComplexValue<T> {};

class ArrayValue : public Modification::ArrayValue {
 public:
  using Item = Unit;

  using Modification::ArrayValue::At;
  using Modification::ArrayValue::Back;
  using Modification::ArrayValue::ForEach;
  using Modification::ArrayValue::Front;

  /// With an index above the size, the caller keeps the unit.
  virtual void Insert(std::uint64_t index, std::unique_ptr<Unit>& unit) = 0;
  virtual bool Front(ItemProcessor<Unit>& processor) = 0;
  virtual bool Back(ItemProcessor<Unit>& processor) = 0;
  virtual void PushBack(std::unique_ptr<Unit>& unit) = 0;
  virtual void PushFront(std::unique_ptr<Unit>& unit) = 0;
  virtual bool At(std::uint64_t index, ItemProcessor<Unit>& processor) = 0;
  virtual void ForEach(ItemProcessor<Unit>& processor) = 0;

 private:
  // The copying insertions are for the base face only: a temporary pointer would choose them, and cost a deep copy
  // unnoticed.
  using Modification::ArrayValue::Insert;
  using Modification::ArrayValue::PushBack;
  using Modification::ArrayValue::PushFront;
};

class CompositeValue : public Modification::CompositeValue {
 public:
  using Item = Property;

  using Modification::CompositeValue::Find;
  using Modification::CompositeValue::ForEach;
  using Modification::CompositeValue::GetIterator;

  virtual void ForEach(ItemProcessor<Property>& processor) = 0;
  virtual bool Find(const Name& name, ItemProcessor<Property>& processor) = 0;

  /// Replaces the property of the same name, if there is one.
  virtual void Set(std::unique_ptr<Property>& property) = 0;

  /// Does nothing when there is no such property.
  virtual void Remove(const Name& name) = 0;

  virtual PropertyIterator<Property> GetIterator() = 0;
};

class UnitBuilder : Common::NonCopyable {
 public:
  template <KindIndex KIND>
  using Value = std::tuple_element_t<KIND, KindList<NilValue, ScalarValue, ComplexValue, ArrayValue, CompositeValue>>;

  virtual ~UnitBuilder() = default;

  virtual void Visit(NilValue& value) = 0;
  virtual void Visit(ScalarValue<bool>& value) = 0;
  virtual void Visit(ScalarValue<unsigned char>& value) = 0;
  virtual void Visit(ScalarValue<signed char>& value) = 0;
  virtual void Visit(ScalarValue<unsigned short>& value) = 0;
  virtual void Visit(ScalarValue<short>& value) = 0;
  virtual void Visit(ScalarValue<unsigned int>& value) = 0;
  virtual void Visit(ScalarValue<int>& value) = 0;
  virtual void Visit(ScalarValue<unsigned long long>& value) = 0;
  virtual void Visit(ScalarValue<long long>& value) = 0;
  virtual void Visit(ScalarValue<double>& value) = 0;
  virtual void Visit(ComplexValue<Blob>& value) = 0;
  virtual void Visit(ComplexValue<Common::Guid>& value) = 0;
  virtual void Visit(ComplexValue<Common::String>& value) = 0;
  virtual void Visit(ComplexValue<Common::Error>& value) = 0;
  virtual void Visit(ArrayValue& value) = 0;
  virtual void Visit(CompositeValue& value) = 0;
};

}  // namespace Kiv::Construction
