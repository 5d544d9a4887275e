#pragma once

/// Equality by content, without conversions: 5 as a byte is not 5 as a word. Two doubles go by `==`, so 0.0 equals -0.0
/// and a NaN equals no double, not even another NaN. But a unit is equal to itself before its value is looked at: with
/// `AreUnitsEqual` a unit that holds a NaN equals itself, and so does a tree with NaNs compared with itself, while
/// `AreValuesEqual` of one unit that holds a NaN with itself is false. Errors go by `CompareErrors`. Nothing here
/// allocates, except to compare the arguments of errors.

#include "kiv/view.h"

namespace Kiv::Util {

/// Values and traits, at every level. A unit is equal to itself whatever it holds.
bool AreUnitsEqual(const View::Unit& left, const View::Unit& right);

/// Leaves out the traits of these two units, but not those of their children.
bool AreValuesEqual(const View::Unit& left, const View::Unit& right);

/// Whether `whole` has, for each trait of `part`, one of the same name with an equal value.
bool TraitsIncluded(const View::Unit& part, const View::Unit& whole);

bool TraitsEqual(const View::Unit& left, const View::Unit& right);

/// The first of `traits` that has the name of `trait` and an equal value; null when there is none.
const View::Trait* FindEqualTrait(const View::Traits& traits, const View::Trait& trait);

}  // namespace Kiv::Util
