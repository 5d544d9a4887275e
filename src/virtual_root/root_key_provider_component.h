#pragma once

#include "addon/component_registry.h"
#include "common/non_copyable.h"
#include "items/item_key.h"

namespace Vosk::Pvx {

inline constexpr Core::ComponentId ROOT_KEY_PROVIDER_COMPONENT = 317;

/// The host's component that tells where in its item tree a virtual root stands.
class RootKeyProviderComponent : Common::NonCopyable {
 public:
  virtual ~RootKeyProviderComponent() = default;

  /// The key of the root's parent. The library copies it at once, and does not keep the component.
  virtual const Zmk::ItemKey& GetRootItemKey() const = 0;
};

}  // namespace Vosk::Pvx
