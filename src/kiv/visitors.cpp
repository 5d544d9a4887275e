#include "kiv/visitors.h"

namespace Kiv::Util {

KindIndex GetValueTypeIndex(const View::Unit& unit) {
  GetValueTypeIndexVisitor visitor;
  VisitValue(unit, visitor);
  return visitor.GetIndex();
}

}  // namespace Kiv::Util
