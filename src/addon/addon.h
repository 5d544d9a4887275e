#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "addon/dynamic_caster.h"

namespace Core {

class AddonLoaderProvider;

struct LoaderProviderSettings {
  AddonLoaderProvider* provider = nullptr;  ///< The host's; not owned.
  std::uint32_t traceLevel = 0;
};

/// What the library hands to the host. Its purpose lies in a further interface, which the host finds with `CastTo`.
/// Must be destroyed before the library is unloaded.
class Addon : public virtual Common::DynamicCaster {
 public:
  virtual std::string GetName() const = 0;
  virtual std::uint32_t GetNumber() const = 0;

  /// Sets the loader provider and the trace threshold of the whole module.
  virtual void SetLoaderProviderClient(const LoaderProviderSettings& settings) = 0;
};

/// The host's side of `LoadAddons`.
class AddonRegistrar {
 public:
  /// Takes the add-on by emptying the holder. One that is left there stays the caller's.
  virtual void RegisterAddon(std::unique_ptr<Addon>& addon) = 0;

 protected:
  ~AddonRegistrar() = default;
};

}  // namespace Core
