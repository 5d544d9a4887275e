#pragma once

/// The face of a unit tree that changes values in place. It can add no property and reach no trait for writing.

#include <cstdint>
#include <memory>

#include "kiv/view.h"

namespace Kiv::Modification {

class UnitWriter;

class Unit : public View::Unit {
 public:
  using Visitor = UnitWriter;

  using View::Unit::Accept;
  virtual void Accept(UnitWriter& writer) = 0;
};

class Traits : public View::Traits {};

class Property : public View::Property {
 public:
  using View::Property::GetUnit;
  virtual Unit& GetUnit() = 0;
};

class NilValue : public View::NilValue {};

template <typename T>
class ScalarValue : public View::ScalarValue<T> {
 public:
  virtual void Set(T value) = 0;
};

template <typename T>
class ComplexValue : public View::ComplexValue<T> {
 public:
  virtual void Set(const T& value) = 0;
};

/// The insertions store a deep copy of `source`, and raise `NullArgument` when it is empty. An index beyond the last
/// element raises `IndexOutOfRange`, except that `Insert` appends at the size. A call that fails changes nothing.
class ArrayValue : public View::ArrayValue {
 public:
  using Item = Unit;

  using View::ArrayValue::At;
  using View::ArrayValue::Back;
  using View::ArrayValue::ForEach;
  using View::ArrayValue::Front;

  virtual void Clear() = 0;
  virtual void Insert(std::uint64_t index, std::unique_ptr<View::Unit> source) = 0;
  virtual void Remove(std::uint64_t index) = 0;
  virtual bool Front(ItemProcessor<Unit>& processor) = 0;
  virtual bool Back(ItemProcessor<Unit>& processor) = 0;
  virtual void PushBack(std::unique_ptr<View::Unit> source) = 0;
  virtual void PushFront(std::unique_ptr<View::Unit> source) = 0;

  /// These two do nothing to an empty array.
  virtual void PopBack() = 0;
  virtual void PopFront() = 0;

  virtual bool At(std::uint64_t index, ItemProcessor<Unit>& processor) = 0;
  virtual void ForEach(ItemProcessor<Unit>& processor) = 0;
};

class CompositeValue : public View::CompositeValue {
 public:
  using Item = Property;

  using View::CompositeValue::Find;
  using View::CompositeValue::ForEach;

  virtual void ForEach(ItemProcessor<Property>& processor) = 0;
  virtual bool Find(const Name& name, ItemProcessor<Property>& processor) = 0;
};

class UnitWriter : Common::NonCopyable {
 public:
  template <KindIndex KIND>
  using Value = std::tuple_element_t<KIND, KindList<NilValue, ScalarValue, ComplexValue, ArrayValue, CompositeValue>>;

  virtual ~UnitWriter() = default;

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

}  // namespace Kiv::Modification
