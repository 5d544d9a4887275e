#pragma once

#include <memory>

#include "kiv/unit_factory.h"

namespace Kiv::Util {

/// A deep copy with all traits, every piece of which comes from `factory`. A failure leaves nothing behind.
/// Never empty: a unit that visits nothing, anywhere in the tree, raises `NullArgument`.
std::unique_ptr<Construction::Unit> CopyUnit(const View::Unit& source, Construction::UnitFactory& factory);

}  // namespace Kiv::Util
