#pragma once

/// The order of units, which the host shares. Every comparison gives -1, 0 or 1.
///
/// It is no strict weak order, so never sort with it: a NaN comes after every double and every double after a NaN, and
/// composites can form a cycle, such as {a, b} > {b} > {a, c} > {a, b}.

#include "kiv/view.h"

namespace Kiv::Util {

/// By value, then by traits. A unit is equal to itself whatever it holds.
int CompareUnits(const View::Unit& left, const View::Unit& right);

bool UnitLess(const View::Unit& left, const View::Unit& right);

/// By kind, then by the value of that kind. Leaves out the traits of these two units, but not those of their children.
int CompareValues(const View::Unit& left, const View::Unit& right);

/// By the least trait that each side has and the other lacks: its name, then its value. A side with none comes first.
int CompareTraits(const View::Unit& left, const View::Unit& right);

/// By size, then element by element.
int CompareArrays(const View::ArrayValue& left, const View::ArrayValue& right);

/// By the first name that each side has and the other lacks, a side with none coming first; then property by property.
/// The empty name does not count as lacking.
int CompareComposites(const View::CompositeValue& left, const View::CompositeValue& right);

/// By code, then by cause, then by every argument but the last, the module. Messages and sites do not count.
int CompareErrors(const Common::Error& left, const Common::Error& right);

inline int CompareErrors(const View::ComplexValue<Common::Error>& left,
                         const View::ComplexValue<Common::Error>& right) {
  return CompareErrors(left.Get(), right.Get());
}

}  // namespace Kiv::Util
