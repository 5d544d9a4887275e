#pragma once

/// The in-memory unit and the holders of the kinds that are no containers. Only the factory knows these types.

#include <utility>

#include "kiv/construction.h"
#include "kiv/memory/traits_holder.h"

namespace Kiv {

/// Holds the value and the traits within itself, so that making one is a single allocation.
template <typename Holder>
class Object final : public Construction::Unit {
 public:
  template <typename... Arguments>
  explicit Object(std::in_place_t, Arguments&&... arguments) : value_(std::forward<Arguments>(arguments)...) {}

  void Accept(View::UnitReader& reader) const override { reader.Visit(value_); }
  void Accept(Modification::UnitWriter& writer) override { writer.Visit(value_); }
  void Accept(Construction::UnitBuilder& builder) override { builder.Visit(value_); }

  const View::Traits& GetTraits() const override { return traits_; }
  Construction::Traits& GetTraits() override { return traits_; }

 private:
  Holder value_;
  TraitsHolder traits_;
};

class NilValueHolder final : public Construction::NilValue {};

template <typename T>
class ScalarValueHolder final : public Construction::ScalarValue<T> {
 public:
  explicit ScalarValueHolder(T value) : value_(value) {}

  T Get() const override { return value_; }
  void Set(T value) override { value_ = value; }

 private:
  T value_;
};

template <typename T>
class ComplexValueHolder final : public Construction::ComplexValue<T> {
 public:
  explicit ComplexValueHolder(T value) : value_(std::move(value)) {}

  const T& Get() const override { return value_; }
  void Set(const T& value) override { value_ = value; }

 private:
  T value_;
};

}  // namespace Kiv
