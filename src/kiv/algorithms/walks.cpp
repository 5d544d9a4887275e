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

/// `findPartner` looks an item of one side up in the other.
template <typename Container, typename Item, typename FindPartner>
void WalkPartners(const Container& left, const Container& right, PairWalker<Item>& walker, FindPartner findPartner) {
  const bool ended = AnyOf(left, [&](const Item& item) {
    const Item* partner = findPartner(right, item);
    return partner ? walker.Pair(item, *partner) : walker.LeftOnly(item);
  });
  if (!ended)
    ForEach(right, [&](const Item& item) { return !findPartner(left, item) && walker.RightOnly(item); });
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
  WalkPartners(left, right, walker, [](const View::CompositeValue& other, const View::Property& property) {
    return FindIn(other, property.GetName());
  });
}

void WalkTraits(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker) {
  WalkPartners(left.GetTraits(), right.GetTraits(), walker, FindEqualTrait);
}

}  // namespace Kiv::Util
