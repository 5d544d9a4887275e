/*
 * Writes the values of one tree into the matching units of another in two passes. The first walks
 * both trees and raises any mismatch, and the second walks them again and writes, so a mismatch
 * leaves the target untouched. Both passes share `AssignStrategy`, which pairs values by kind and
 * properties by name, then hands each pair of units back to the pass. When the trees overlap, the
 * second pass reads from a copy of the source.
 */
#include "kiv/algorithms/assign.h"

#include "kiv/algorithms/binary_value_operation.h"
#include "kiv/algorithms/copy.h"
#include "kiv/algorithms/equality.h"
#include "kiv/error_codes.h"
#include "kiv/processors.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/assign", 0xb7e2145c90fd6a31};

/// What both passes do with a pair of values. `Strategy` decides what becomes of each pair of one kind.
template <typename Strategy>
struct AssignStrategy {
  // The walk follows the source, so what only the target has is left alone: assigning {b: 3} to
  // {a: 1, b: 2} gives {a: 1, b: 3}. The tests are made at compile time because this is
  // instantiated for every pair of kinds, and `Set` need not accept a value of another kind.
  template <typename Target, typename Source>
  void Apply(Target& target, const Source& source) {
    auto& strategy = static_cast<Strategy&>(*this);
    if constexpr (Target::KIND != Source::KIND)
      ThrowKindMismatch();
    else if constexpr (Target::KIND == KIND_COMPOSITE)
      ForEach(source,
              [&](const View::Property& from) { strategy.AssignUnit(Counterpart(target, from), from.GetUnit()); });
    else if constexpr (Target::KIND != KIND_NIL)
      strategy.AssignValue(target, source);
  }

  [[noreturn]] static void ThrowKindMismatch() {
    throw ModuleError(ErrorCode::AssignKindMismatch, TEXT_ASSIGN_KIND_MISMATCH, SOURCE.At("Apply", __LINE__));
  }

  static Modification::Unit& Counterpart(Modification::CompositeValue& target, const View::Property& source) {
    Modification::Property* property = FindIn(target, source.GetName());
    if (!property)
      throw ModuleError(ErrorCode::AssignPropertyMissing, TEXT_ASSIGN_PROPERTY_MISSING, SOURCE.At("Process", __LINE__));
    return property->GetUnit();
  }
};

void EnsureUnitsCanBeAssigned(const View::Unit& target, const View::Unit& source) {
  // The order of the arguments matters: the source's traits must be found in the target, which may
  // have more of its own.
  if (!Util::TraitsIncluded(source, target)) {
    throw ModuleError(ErrorCode::AssignTraitMismatch, TEXT_ASSIGN_TRAIT_MISMATCH,
                      SOURCE.At("EnsureUnitsCanBeAssigned", __LINE__));
  }
}

struct CheckAssignStrategy : AssignStrategy<CheckAssignStrategy> {
  void AssignUnit(Modification::Unit& target, const View::Unit& source) {
    // Traits are checked before the values, so a unit that differs in both traits and kind raises
    // `AssignTraitMismatch`.
    EnsureUnitsCanBeAssigned(target, source);
    Util::BinaryValueOperation::Run(*this, target, source);
  }

  // Two values of one kind always fit. Arrays end up here too, so their elements are not compared;
  // the second pass replaces them whole.
  template <typename Target, typename Source>
  static void AssignValue(Target&, const Source&) {}
};

struct PerformAssignStrategy : AssignStrategy<PerformAssignStrategy> {
  void AssignUnit(Modification::Unit& target, const View::Unit& source) {
    Util::BinaryValueOperation::Run(*this, target, source);
  }

  template <typename Target, typename Source>
  static void AssignValue(Target& target, const Source& source) {
    target.Set(source.Get());
  }

  void AssignValue(Modification::ArrayValue& target, const View::ArrayValue& source) {
    // Destroys the old elements before the source is read, so the source must not lie among them;
    // `Assign` sees to that. This overload is preferred to the template for arrays.
    target.Clear();
    ForEach(source, [&](const View::Unit& element) { target.PushBack(Util::CopyUnit(element, factory)); });
  }

  Construction::UnitFactory& factory;
};

/// Whether `unit` is the very object `tree`, or one anywhere below it.
bool Contains(const View::Unit& tree, const View::Unit& unit) {
  // Compares addresses, not contents. Traits are searched as well, since a trait's value is itself
  // a unit that could be passed to `Assign`.
  if (&tree == &unit ||
      AnyOf(tree.GetTraits(), [&](const View::Trait& trait) { return Contains(trait.GetValue(), unit); }))
    return true;
  if (const View::ArrayValue* array = AsArray(tree))
    return AnyOf(*array, [&](const View::Unit& element) { return Contains(element, unit); });
  const View::CompositeValue* composite = AsComposite(tree);
  return composite &&
         AnyOf(*composite, [&](const View::Property& property) { return Contains(property.GetUnit(), unit); });
}

}  // namespace

void Assign(Modification::Unit& target, const View::Unit& source, Construction::UnitFactory& factory) {
  if (&target == &source)
    return;
  // Must come before any write, because the second pass does not check traits again and clears
  // arrays as it goes.
  CheckAssignStrategy().AssignUnit(target, source);

  // Where the trees overlap, writing one would change or free what is still to be read from the other.
  const auto snapshot =
      Contains(target, source) || Contains(source, target) ? Util::CopyUnit(source, factory) : nullptr;
  // With the target [[1, 2]] and its own first element as the source, clearing the target would
  // free [1, 2] before it was read; the snapshot keeps it, and the target becomes [1, 2].
  PerformAssignStrategy{{}, factory}.AssignUnit(target, snapshot ? *snapshot : source);
}

}  // namespace Kiv
