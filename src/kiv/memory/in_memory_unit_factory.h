#pragma once

#include <memory>

#include "kiv/unit_factory.h"

namespace Kiv {
namespace Construction {

/// A factory of the library's own units. It has no state, so any thread may use it and its units may outlive it.
/// Its `CreateError` stores a copy of a failure that shares nothing with the module that raised it.
std::unique_ptr<UnitFactory> CreateInMemoryUnitFactory();

}  // namespace Construction

/// An in-memory factory that lasts from the first call until unload. Any thread may call.
Construction::UnitFactory& DefaultUnitFactory();

}  // namespace Kiv
