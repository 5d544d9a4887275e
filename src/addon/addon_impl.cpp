/*
 * Passes the host's settings on to module-wide state; the add-on object itself keeps none of them.
 */
#include "addon/addon_impl.h"

#include "addon/loader_provider_client.h"
#include "common/trace.h"

namespace Core {

void AddonImpl::SetLoaderProviderClient(const LoaderProviderSettings& settings) {
  SetAddonLoaderProviderClient(settings.provider);
  Common::SetTraceThreshold(settings.traceLevel);
}

}  // namespace Core
