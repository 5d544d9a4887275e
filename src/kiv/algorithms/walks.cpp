#include "kiv/algorithms/walks.h"

#include <algorithm>
#include <cstdint>

#include "kiv/algorithms/equality.h"
#include "kiv/processors.h"

namespace Kiv::Util {
namespace {

/// Hands `function` the element at the index and returns its answer; true also when the array hands over nothing.
template <typename Function>
bool StopsAt(const View::ArrayValue& array, std::uint64_t index, Function function) {
  bool stop = true;
  auto processor = MakeProcessor<const View::Unit>([&](const View::Unit& element) { return stop = function(element); });
  array.At(index, processor);
  return stop;
}

bool HasMorePropertiesThan(const View::CompositeValue& composite, std::uint64_t limit) {
  std::uint64_t count = 0;
  return AnyOf(composite, [&](const View::Property&) { return ++count > limit; });
}

}  // namespace

void WalkArrays(const View::ArrayValue& left, const View::ArrayValue& right, ArrayElementsWalker& walker) {
  const std::uint64_t leftSize = left.GetSize();
  const std::uint64_t rightSize = right.GetSize();

  for (std::uint64_t index = 0; index < std::max(leftSize, rightSize); ++index) {
    const auto report = [&](const View::Unit& element) {
      if (index >= leftSize)
        return walker.RightOnly(element);
      if (index >= rightSize)
        return walker.LeftOnly(element);
      return StopsAt(right, index, [&](const View::Unit& partner) { return walker.Pair(element, partner); });
    };
    if (StopsAt(index < leftSize ? left : right, index, report))
      return;
  }
}

void WalkComposites(const View::CompositeValue& left, const View::CompositeValue& right,
                    CompositePropertyWalker& walker) {
  std::uint64_t pairs = 0;
  const bool ended = AnyOf(left, [&](const View::Property& property) {
    const View::Property* partner = FindIn(right, property.GetName());
    if (!partner)
      return walker.LeftOnly(property);
    ++pairs;
    return walker.Pair(property, *partner);
  });

  // Names are unique, so counting tells that nothing is left over, and costs far less than a look-up for each.
  if (!ended && HasMorePropertiesThan(right, pairs))
    WalkRightOnly(left, right, walker);
}

void WalkRightOnly(const View::CompositeValue& left, const View::CompositeValue& right,
                   CompositePropertyWalker& walker) {
  ForEach(right, [&](const View::Property& property) {
    return !FindIn(left, property.GetName()) && walker.RightOnly(property);
  });
}

void WalkTraits(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker) {
  const bool ended = AnyOf(left.GetTraits(), [&](const View::Trait& trait) {
    const View::Trait* partner = FindEqualTrait(right.GetTraits(), trait);
    return partner ? walker.Pair(trait, *partner) : walker.LeftOnly(trait);
  });
  if (ended)
    return;
  ForEach(right.GetTraits(), [&](const View::Trait& trait) {
    return !FindEqualTrait(left.GetTraits(), trait) && walker.RightOnly(trait);
  });
}

}  // namespace Kiv::Util
