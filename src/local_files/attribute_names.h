#pragma once

namespace PvxFileItemProvider {

/// The option of a listing, a bool, that leaves plain files out.
inline constexpr char OPTION_ONLY_DIR[] = "OnlyDir";

// The attributes of a local item, besides those of `local_files/resolve_properties.h`.
inline constexpr char ATTRIBUTE_MODIFICATION_TIME[] = "ModificationTime";  ///< Signed 64-bit, as the host gave it.
inline constexpr char ATTRIBUTE_SIZE[] = "Size";                           ///< Unsigned 64-bit.
inline constexpr char ATTRIBUTE_VOLUME_LABEL[] = "VolumeLabel";            ///< A string; missing rather than empty.
inline constexpr char ATTRIBUTE_FILE_TYPE[] = "FileType";                  ///< Unsigned 32-bit: the entry's kind.
inline constexpr char ATTRIBUTE_MEDIA_IS_READY[] = "MediaIsReady";         ///< A bool; on removable volumes only.
inline constexpr char ATTRIBUTE_NATIVE_PATH[] = "NativePath";              ///< A string.
inline constexpr char ATTRIBUTE_MACHINE_ID[] = "MachineID";                ///< The Kiv form of the root item's key.

}  // namespace PvxFileItemProvider
