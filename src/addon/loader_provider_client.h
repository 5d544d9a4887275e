#pragma once

#include <memory>

#include "common/error.h"
#include "common/non_copyable.h"
#include "common/string.h"

namespace Core {

/// The host's way to load further modules.
class AddonsLoader {
 public:
  virtual Common::Error LoadModule(const Common::String& path) = 0;
  virtual void UnloadModule(const Common::String& path) = 0;
  virtual ~AddonsLoader() = default;
};

class AddonLoaderProvider : Common::NonCopyable {
 public:
  virtual ~AddonLoaderProvider() = default;

  virtual std::shared_ptr<AddonsLoader> GetLoader() = 0;
};

/// Sets the module's provider, which is not owned. Replacing one by another, or by null, is reported as an assertion
/// and then done. Any thread may call.
void SetAddonLoaderProviderClient(AddonLoaderProvider* provider);

/// The module's provider; while there is none, one whose loaders fail with `ERROR_NULL_ADDON_LOADER`.
AddonLoaderProvider& GetAddonLoaderProviderClient();

}  // namespace Core
