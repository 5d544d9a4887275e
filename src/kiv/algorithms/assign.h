#pragma once

#include "kiv/unit_factory.h"

namespace Kiv {

/// Writes the values of `source` into `target`, which keeps its shape and its traits: values are set in place,
/// composites are assigned property by property, and the elements of an array are replaced by copies that `factory`
/// makes. Either unit may lie inside the other.
///
/// Everything is checked before anything is written. Outside arrays, each unit of the source needs a counterpart in the
/// target (or `AssignPropertyMissing` is raised) that has its traits (`AssignTraitMismatch`) and its kind
/// (`AssignKindMismatch`). Only a lack of memory can leave the target partly written.
void Assign(Modification::Unit& target, const View::Unit& source, Construction::UnitFactory& factory);

}  // namespace Kiv
