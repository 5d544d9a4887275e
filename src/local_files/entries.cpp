#include "local_files/entries.h"

#include "local_files/error_codes.h"

namespace PvxFileItemProvider {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/providers/file_item_provider/common/impl/entries",
                                    0x6b1f0c93d27a4e58};

Common::String ReadText(const VfsEntry& entry, Common::Error (VfsEntry::*read)(Common::String&) const) {
  Common::String text;
  Common::ThrowIfFailed((entry.*read)(text));
  return text;
}

}  // namespace

Common::String GetEntryName(const VfsEntry& entry) { return ReadText(entry, &VfsEntry::GetName); }
Common::String GetEntryPath(const VfsEntry& entry) { return ReadText(entry, &VfsEntry::GetPath); }
Common::String GetEntryNativePath(const VfsEntry& entry) { return ReadText(entry, &VfsEntry::GetNativePath); }

std::unique_ptr<VfsFolderListing> OpenEntryListing(VfsEntry& folder) {
  VfsFolderListing* opened = nullptr;
  const Common::Error result = folder.OpenListing(opened);
  std::unique_ptr<VfsFolderListing> listing(opened);
  Common::ThrowIfFailed(result);
  return listing;
}

std::unique_ptr<VfsFolderListing> RequireListing(std::unique_ptr<VfsFolderListing> listing) {
  if (!listing)
    throw Common::Error(ERROR_NO_LISTING, Common::GetText(TEXT_NO_LISTING), SOURCE.At("RequireListing", __LINE__));
  return listing;
}

}  // namespace PvxFileItemProvider
