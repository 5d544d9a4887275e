#include "plugin/register_addons.h"

namespace Core {

void RegisterAddons(Module&, AddonRegistrar&) {}

}  // namespace Core
