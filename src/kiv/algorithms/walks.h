#pragma once

/// Walks over the children of two values side by side. Neither may change meanwhile.

#include "common/non_copyable.h"
#include "kiv/view.h"

namespace Kiv::Util {

/// Gets one call for each step of a walk, and returns true when it has seen enough.
template <typename Item>
class PairWalker : Common::NonCopyable {
 public:
  virtual ~PairWalker() = default;

  virtual bool Pair(const Item& left, const Item& right) = 0;
  virtual bool LeftOnly(const Item& left) = 0;
  virtual bool RightOnly(const Item& right) = 0;
};

using ArrayElementsWalker = PairWalker<View::Unit>;
using CompositePropertyWalker = PairWalker<View::Property>;
using UnitTraitsWalker = PairWalker<View::Trait>;

/// Pairs by index, then reports the tail of the longer array.
void WalkArrays(const View::ArrayValue& left, const View::ArrayValue& right, ArrayElementsWalker& walker);

/// Pairs by name. Goes through the left side in its order, then reports what only the right side has.
void WalkComposites(const View::CompositeValue& left, const View::CompositeValue& right,
                    CompositePropertyWalker& walker);

/// The second half of that alone, for a walker that has ended the first.
void WalkRightOnly(const View::CompositeValue& left, const View::CompositeValue& right,
                   CompositePropertyWalker& walker);

/// Like `WalkComposites`, for the traits of two units, which pair up when their names and their values are equal.
void WalkTraits(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker);

}  // namespace Kiv::Util
