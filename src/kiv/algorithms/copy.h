#pragma once

#include <memory>

#include "kiv/unit_factory.h"

namespace Kiv::Util {

/// A deep copy with all traits, every piece of which comes from `factory`. A failure leaves nothing behind.
/// A unit that visits nothing has no copy: at the top, without traits, the result is empty; below, the container,
/// property or trait made for it refuses the empty pointer. Such a unit with traits raises `NullArgument` itself.
std::unique_ptr<Construction::Unit> CopyUnit(const View::Unit& source, Construction::UnitFactory& factory);

/// The same, for a caller that needs a unit: an empty result raises `NullArgument` from the copy.
std::unique_ptr<Construction::Unit> CopyUnitWithValue(const View::Unit& source, Construction::UnitFactory& factory);

}  // namespace Kiv::Util
