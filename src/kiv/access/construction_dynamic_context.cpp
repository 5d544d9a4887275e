#include "kiv/access/construction_dynamic_context.h"

namespace Kiv {

void ConstructionDynamicContext::Register(const Common::String& typeName, Builder builder) {
  static ConstructionDynamicContext instance;
  instance.builders_[typeName] = builder;
}

}  // namespace Kiv
