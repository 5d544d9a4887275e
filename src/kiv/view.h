#pragma once

/// The face of a unit tree that only reads. `kiv/modification.h` and `kiv/construction.h` derive the other two.
///
/// The host implements the same interfaces, so the bases and the order of the virtual operations are fixed, and any
/// unit may be the host's. A tree has no locks: several threads may read it, or one may change it. What a visitor or a
/// processor receives is borrowed for as long as the tree is unchanged, and what it throws passes through.

#include <cstdint>
#include <memory>
#include <utility>

#include "common/non_copyable.h"
#include "kiv/kinds.h"
#include "kiv/name.h"

namespace Kiv {

template <typename T>
class ItemProcessor : Common::NonCopyable {
 public:
  virtual ~ItemProcessor() = default;

  /// Returns true to stop.
  virtual bool Process(T& item) = 0;
};

/// A position among the properties of a composite, which must outlive it. Copies share the position.
template <typename T>
class PropertyIterator {
 public:
  class State : Common::NonCopyable {
   public:
    virtual ~State() = default;

    virtual T& Current() const = 0;
    virtual void Next() = 0;
    virtual bool IsValid() const = 0;
  };

  explicit PropertyIterator(std::shared_ptr<State> state) : state_(std::move(state)) {}

  /// Raises `IndexOutOfRange` at the end.
  T& Current() const { return state_->Current(); }

  /// Does nothing at the end.
  void Next() { state_->Next(); }

  bool IsValid() const { return state_->IsValid(); }

 private:
  std::shared_ptr<State> state_;
};

namespace View {

class Traits;
class UnitReader;

/// A value, whose kind never changes, and the traits that annotate it.
class Unit : Common::NonCopyable {
 public:
  using Visitor = UnitReader;

  virtual ~Unit() = default;

  /// Calls the `Visit` of the unit's kind, once.
  virtual void Accept(UnitReader& reader) const = 0;

  virtual const Traits& GetTraits() const = 0;
};

/// Never changes, and so has no other face.
class Trait : Common::NonCopyable {
 public:
  virtual ~Trait() = default;

  virtual const Name& GetName() const = 0;
  virtual const Unit& GetValue() const = 0;
};

/// Ordered by name, then by value. A name may come several times, with values that differ.
class Traits : Common::NonCopyable {
 public:
  using Item = const Trait;

  virtual ~Traits() = default;

  virtual void ForEach(ItemProcessor<const Trait>& processor) const = 0;
  virtual void ForEach(const Name& name, ItemProcessor<const Trait>& processor) const = 0;
};

class Property : Common::NonCopyable {
 public:
  virtual ~Property() = default;

  virtual const Name& GetName() const = 0;
  virtual const Unit& GetUnit() const = 0;
};

class NilValue : Common::NonCopyable {
 public:
  static constexpr KindIndex KIND = KIND_NIL;

  virtual ~NilValue() = default;
};

template <typename T>
class ScalarValue : Common::NonCopyable {
 public:
  static constexpr KindIndex KIND = KIND_OF<T>;

  virtual ~ScalarValue() = default;

  virtual T Get() const = 0;
};

template <typename T>
class ComplexValue : Common::NonCopyable {
 public:
  static constexpr KindIndex KIND = KIND_OF<T>;

  virtual ~ComplexValue() = default;

  /// Valid until the value is set or destroyed.
  virtual const T& Get() const = 0;
};

class ArrayValue : Common::NonCopyable {
 public:
  static constexpr KindIndex KIND = KIND_ARRAY;
  using Item = const Unit;

  virtual ~ArrayValue() = default;

  virtual bool IsEmpty() const = 0;
  virtual std::uint64_t GetSize() const = 0;

  /// These return the processor's answer, and raise `IndexOutOfRange` when there is no such element.
  virtual bool Front(ItemProcessor<const Unit>& processor) const = 0;
  virtual bool Back(ItemProcessor<const Unit>& processor) const = 0;
  virtual bool At(std::uint64_t index, ItemProcessor<const Unit>& processor) const = 0;

  virtual void ForEach(ItemProcessor<const Unit>& processor) const = 0;
};

/// Properties in the order of their names, one of each name at most.
class CompositeValue : Common::NonCopyable {
 public:
  static constexpr KindIndex KIND = KIND_COMPOSITE;
  using Item = const Property;

  virtual ~CompositeValue() = default;

  virtual void ForEach(ItemProcessor<const Property>& processor) const = 0;

  /// Returns whether there was a property to process, whatever the processor answers.
  virtual bool Find(const Name& name, ItemProcessor<const Property>& processor) const = 0;

  virtual PropertyIterator<const Property> GetIterator() const = 0;
};

class UnitReader : Common::NonCopyable {
 public:
  /// What the `Visit` of a kind takes.
  template <KindIndex KIND>
  using Value =
      const std::tuple_element_t<KIND, KindList<NilValue, ScalarValue, ComplexValue, ArrayValue, CompositeValue>>;

  virtual ~UnitReader() = default;

  virtual void Visit(const NilValue& value) = 0;
  virtual void Visit(const ScalarValue<bool>& value) = 0;
  virtual void Visit(const ScalarValue<unsigned char>& value) = 0;
  virtual void Visit(const ScalarValue<signed char>& value) = 0;
  virtual void Visit(const ScalarValue<unsigned short>& value) = 0;
  virtual void Visit(const ScalarValue<short>& value) = 0;
  virtual void Visit(const ScalarValue<unsigned int>& value) = 0;
  virtual void Visit(const ScalarValue<int>& value) = 0;
  virtual void Visit(const ScalarValue<unsigned long long>& value) = 0;
  virtual void Visit(const ScalarValue<long long>& value) = 0;
  virtual void Visit(const ScalarValue<double>& value) = 0;
  virtual void Visit(const ComplexValue<Blob>& value) = 0;
  virtual void Visit(const ComplexValue<Common::Guid>& value) = 0;
  virtual void Visit(const ComplexValue<Common::String>& value) = 0;
  virtual void Visit(const ComplexValue<Common::Error>& value) = 0;
  virtual void Visit(const ArrayValue& value) = 0;
  virtual void Visit(const CompositeValue& value) = 0;
};

}  // namespace View
}  // namespace Kiv
