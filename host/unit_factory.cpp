#include "kiv/host_imports.h"
#include "kiv/memory/in_memory_unit_factory.h"

namespace Host {
namespace {

/// Makes the host's own copy of the holders, so a loaded library meets units whose types are not its own.
constinit Kiv::Construction::InMemoryUnitFactory unitFactory;

}  // namespace
}  // namespace Host

void GetKivViewUnitFactory(Kiv::Construction::UnitFactory** factory) { *factory = &Host::unitFactory; }
