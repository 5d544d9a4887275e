#include "kiv/algorithms/equality.h"

#include "kiv/algorithms/binary_value_operation.h"
#include "kiv/algorithms/compare.h"
#include "kiv/algorithms/walks.h"
#include "kiv/processors.h"

namespace Kiv::Util {
namespace {

const View::Unit& UnitOf(const View::Unit& element) { return element; }
const View::Unit& UnitOf(const View::Property& property) { return property.GetUnit(); }

/// Ends the walk at the first difference.
template <typename Item>
struct EqualityChecker final : PairWalker<Item> {
  bool Pair(const Item& left, const Item& right) override {
    return differs = !AreUnitsEqual(UnitOf(left), UnitOf(right));
  }
  bool LeftOnly(const Item&) override { return differs = true; }
  bool RightOnly(const Item&) override { return differs = true; }

  bool differs = false;
};

bool ArraysEqual(const View::ArrayValue& left, const View::ArrayValue& right) {
  EqualityChecker<View::Unit> checker;
  WalkArrays(left, right, checker);
  return !checker.differs;
}

bool CompositesEqual(const View::CompositeValue& left, const View::CompositeValue& right) {
  EqualityChecker<View::Property> checker;
  WalkComposites(left, right, checker);
  return !checker.differs;
}

struct ValueComparator {
  template <typename Left, typename Right>
  void Apply(const Left& left, const Right& right) {
    if constexpr (Left::KIND != Right::KIND)
      equal = false;
    else if constexpr (Left::KIND == KIND_NIL)
      equal = true;
    else if constexpr (Left::KIND == KIND_OF<Common::Error>)
      equal = CompareErrors(left, right) == 0;
    else if constexpr (Left::KIND == KIND_ARRAY)
      equal = ArraysEqual(left, right);
    else if constexpr (Left::KIND == KIND_COMPOSITE)
      equal = CompositesEqual(left, right);
    else
      equal = left.Get() == right.Get();
  }

  bool equal = false;
};

}  // namespace

bool AreUnitsEqual(const View::Unit& left, const View::Unit& right) {
  return &left == &right || (TraitsEqual(left, right) && AreValuesEqual(left, right));
}

bool AreValuesEqual(const View::Unit& left, const View::Unit& right) {
  ValueComparator comparator;
  BinaryValueOperation::Run(comparator, left, right);
  return comparator.equal;
}

bool TraitsIncluded(const View::Unit& part, const View::Unit& whole) {
  return AllOf(part.GetTraits(),
               [&](const View::Trait& trait) { return FindEqualTrait(whole.GetTraits(), trait) != nullptr; });
}

bool TraitsEqual(const View::Unit& left, const View::Unit& right) {
  return TraitsIncluded(left, right) && TraitsIncluded(right, left);
}

const View::Trait* FindEqualTrait(const View::Traits& traits, const View::Trait& trait) {
  const View::Trait* found = nullptr;
  ForEach(traits, trait.GetName(), [&](const View::Trait& namesake) {
    if (AreUnitsEqual(trait.GetValue(), namesake.GetValue()))
      found = &namesake;
    return found != nullptr;
  });
  return found;
}

}  // namespace Kiv::Util
