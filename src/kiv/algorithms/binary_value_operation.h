#pragma once

#include "kiv/visitors.h"

namespace Kiv::Util::BinaryValueOperation {

template <typename Operation, typename LeftFace>
struct RightResolver {
  template <typename RightFace>
  void operator()(RightFace& right) const {
    operation.Apply(left, right);
  }

  Operation& operation;
  LeftFace& left;
};

template <typename Operation, typename RightUnit>
struct LeftResolver {
  template <typename LeftFace>
  void operator()(LeftFace& left) const {
    VisitValue(right, RightResolver<Operation, LeftFace>{operation, left});
  }

  Operation& operation;
  RightUnit& right;
};

/// Calls `operation.Apply` with the values of both units, each in its own type: the left in the face of `left`, the
/// right in the view face. This makes code for each of the 17 x 17 pairs of kinds, so keep it out of headers.
template <typename Operation, typename LeftUnit>
void Run(Operation& operation, LeftUnit& left, const View::Unit& right) {
  VisitValue(left, LeftResolver<Operation, const View::Unit>{operation, right});
}

}  // namespace Kiv::Util::BinaryValueOperation
