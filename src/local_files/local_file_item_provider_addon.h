#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "addon/addon.h"
#include "items/item_key.h"

namespace PvxFileItemProvider {

/// The key of the item that holds the roots of this machine's file systems.
Vosk::Zmk::ItemKey MakeLocalRootKey();

/// The item-provider add-on for everything below the local root.
std::unique_ptr<Core::Addon> MakeLocalFileItemProviderAddon(std::string name, std::uint32_t number);

}  // namespace PvxFileItemProvider
