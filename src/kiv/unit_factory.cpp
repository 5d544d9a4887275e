#include "kiv/unit_factory.h"

#include "kiv/host_imports.h"

namespace Kiv {

Construction::UnitFactory* GetViewUnitFactory() {
  Construction::UnitFactory* factory = nullptr;
  GetKivViewUnitFactory(&factory);
  return factory;
}

}  // namespace Kiv
