/*
 * Keeps the module's loader provider in one static record behind a lock. The getter falls back to
 * a built-in provider whose loaders refuse every module, so callers need no null check.
 */
#include "addon/loader_provider_client.h"

#include "addon/error_codes.h"
#include "common/recursive_lock.h"
#include "common/safe_assert.h"
#include "common/scoped_lock.h"

namespace Core {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/core/addons/loader_provider_client", 0x6d12a7f09c3b84e5};

class NullAddonLoader final : public AddonsLoader {
 public:
  Common::Error LoadModule(const Common::String&) override {
    return {ERROR_NULL_ADDON_LOADER, "Null AddonLoader is being used.", SOURCE.At("LoadModule", 35)};
  }

  // Nothing to undo, as `LoadModule` never succeeds here.
  void UnloadModule(const Common::String&) override {}
};

class NullAddonLoaderProvider final : public AddonLoaderProvider {
 public:
  std::shared_ptr<AddonsLoader> GetLoader() override { return std::make_shared<NullAddonLoader>(); }
};

struct AddonLoaderProviderClient {
  AddonLoaderProvider* provider = nullptr;
  Common::RecursiveLock lock;
  NullAddonLoaderProvider nullProvider;
};

constinit AddonLoaderProviderClient client;

}  // namespace

void SetAddonLoaderProviderClient(AddonLoaderProvider* provider) {
  const Common::ScopedLock lock(client.lock);
  // Setting the same provider again is silent, so several add-ons may pass on the same one.
  if (client.provider && client.provider != provider) {
    Common::AssertFailed("!\"AddonLoaderProviderClient: global instance is being set more than once.\"", SOURCE.path,
                         __LINE__);
  }
  client.provider = provider;
}

AddonLoaderProvider& GetAddonLoaderProviderClient() {
  const Common::ScopedLock lock(client.lock);
  // The lock covers the choice only. The reference is used after its release, so the provider must
  // stay alive.
  return client.provider ? *client.provider : client.nullProvider;
}

}  // namespace Core
