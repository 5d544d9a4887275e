#pragma once

/// What the unit trees take from the host's process.

#include "kiv/unit_factory.h"

#pragma GCC visibility push(default)

/// Writes the host's factory, never null. It stays valid while the library is loaded, and any thread may use it.
extern "C" void GetKivViewUnitFactory(Kiv::Construction::UnitFactory** factory);

#pragma GCC visibility pop
