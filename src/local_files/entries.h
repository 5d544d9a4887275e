#pragma once

/// Reading the host's entries, with their errors thrown unchanged.

#include <memory>

#include "common/string.h"
#include "vfs/vfs_registry_helper.h"

namespace PvxFileItemProvider {

using FileManagement::Addon::CredentialPair;
using FileManagement::Addon::Vfs;
using FileManagement::Addon::VfsEntry;
using FileManagement::Addon::VfsFolderListing;
using FileManagement::Addon::VfsRegistryHelper;

Common::String GetEntryName(const VfsEntry& entry);
Common::String GetEntryPath(const VfsEntry& entry);
Common::String GetEntryNativePath(const VfsEntry& entry);

/// Empty when the host reports success and gives no listing.
std::unique_ptr<VfsFolderListing> OpenEntryListing(VfsEntry& folder);

/// Throws `ERROR_NO_LISTING` for an empty one.
std::unique_ptr<VfsFolderListing> RequireListing(std::unique_ptr<VfsFolderListing> listing);

}  // namespace PvxFileItemProvider
