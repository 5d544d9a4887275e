#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "addon/addon.h"
#include "common/string.h"
#include "items/item_key.h"
#include "virtual_root/condition.h"

namespace PvxVirtualRootProvider {

struct VirtualRootSettings {
  std::string name;  ///< Of the add-on.
  Vosk::Zmk::ItemKey rootItemKey;
  Common::String displayName;  ///< Of the item.
  std::uint32_t number = 0;    ///< Of the add-on.
  bool standalone = false;     ///< The item has no parent, and the host is not asked for one.
};

/// An item-provider add-on that hangs one item into the host's tree, under the key that the host's
/// `RootKeyProviderComponent` has when the provider is made. The item's children are another provider's.
std::unique_ptr<Core::Addon> MakeVirtualRootProviderAddon(
    const VirtualRootSettings& settings, std::shared_ptr<ConditionFactory> conditions = MakeDefaultConditionFactory());

}  // namespace PvxVirtualRootProvider
