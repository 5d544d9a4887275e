#pragma once

#include <memory>

#include "common/error.h"
#include "vfs/vfs.h"

namespace Host {

/// The entry above "/".
inline constexpr char16_t LOCAL_ROOT_PATH[] = u"oxmu:/local";

/// A system call has failed; the message names the path and the reason.
inline constexpr Common::ErrorCode ERROR_FILE_SYSTEM = 0x40001;

/// What `Vfs::DecorateWithPath` puts in front of an error.
inline constexpr Common::ErrorCode ERROR_AT_PATH = 0x40002;

/// The machine's own files, by their absolute paths in the form of `host/file_names.h`.
///
/// An entry describes a symbolic link itself, as a file, with the link's own size and time. Yet `OpenListing` follows
/// any link, so the entry of a link to a folder lists that folder. And a parent that is a link counts as the folder
/// that it points to.
///
/// A listing streams its folder with one status call for each entry: one that has vanished by then is passed over, and
/// one whose status cannot be had is listed without its properties.
std::shared_ptr<FileManagement::Addon::VfsProvider> MakePosixVfsProvider();

}  // namespace Host
