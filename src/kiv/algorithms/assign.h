#pragma once

#include "kiv/unit_factory.h"

namespace Kiv {

/// Updates `target` from `source` without adding or removing a property or a trait. Only an array gets new units: it is
/// emptied and refilled through `factory`. Either unit may lie inside the other.
///
/// Everything is checked before anything is written. Outside arrays, each unit of the source needs a counterpart in the
/// target (or `AssignPropertyMissing` is raised) that has its traits (`AssignTraitMismatch`) and its kind
/// (`AssignKindMismatch`). Only a lack of memory can leave the target partly written, or an array element that visits
/// nothing (`NullArgument`).
void Assign(Modification::Unit& target, const View::Unit& source, Construction::UnitFactory& factory);

}  // namespace Kiv
