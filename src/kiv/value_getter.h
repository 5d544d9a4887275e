#pragma once

/// Reading the value of a unit as a given type.

#include <type_traits>

#include "kiv/types_mismatch.h"

namespace Kiv::Util {

/// What a getter answers for a unit of another kind.
namespace TypeMismatchHandlers {

template <typename T>
struct Throw {
  [[noreturn]] const T& operator()(KindIndex actual) const { ThrowTypeMismatch(KIND_OF<T>, actual); }
};

template <typename T>
struct ReturnFailSafeValue {
  const T& operator()(KindIndex) const { return value; }

  const T& value;
};

}  // namespace TypeMismatchHandlers

namespace Detail {

struct ScalarValueTag {};
struct ComplexValueTag {};

template <typename T>
using ValueTagOf = std::conditional_t<std::is_arithmetic_v<T>, ScalarValueTag, ComplexValueTag>;

/// A function object for a visitor adaptor. A scalar result is a copy; a complex one points into the unit.
template <typename T, typename Tag, typename Handler>
struct UnitValueGetter {
  static constexpr bool IS_SCALAR = std::is_same_v<Tag, ScalarValueTag>;

  template <typename Face>
  void operator()(const Face& value) {
    if constexpr (Face::KIND == KIND_OF<T>)
      Store(value.Get());
    else
      Store(handler(Face::KIND));
  }

  void Store(const T& value) {
    if constexpr (IS_SCALAR)
      result = value;
    else
      result = &value;
  }

  std::conditional_t<IS_SCALAR, T, const T*> result{};
  Handler handler;
};

template <typename T, typename Handler>
decltype(auto) ReadValue(const View::Unit& unit, Handler handler) {
  UnitValueGetter<T, ValueTagOf<T>, Handler> getter{.handler = handler};
  VisitValue(unit, getter);
  if constexpr (std::is_arithmetic_v<T>)
    return T{getter.result};
  else
    return getter.result ? *getter.result : handler(KIND_NONE);
}

}  // namespace Detail

/// A scalar, or a reference into the unit. Another kind raises `TypeMismatch` as a `ModuleError`.
template <StoredType T>
decltype(auto) GetValue(const View::Unit& unit) {
  return Detail::ReadValue<T>(unit, TypeMismatchHandlers::Throw<T>());
}

/// The same, but another kind gives `failSafe`: for a complex kind by reference, so it must outlive the result.
template <StoredType T>
decltype(auto) GetValueOr(const View::Unit& unit, const T& failSafe) {
  return Detail::ReadValue<T>(unit, TypeMismatchHandlers::ReturnFailSafeValue<T>{failSafe});
}

}  // namespace Kiv::Util
