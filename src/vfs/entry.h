#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <boost/variant/variant.hpp>

#include "common/error.h"
#include "common/string.h"

namespace FileManagement::Addon {

/// The kinds of entry that the library tells apart. Every kind below `ENTRY_KIND_FOLDER` is a file of some sort.
inline constexpr std::uint32_t ENTRY_KIND_FILE = 0;
inline constexpr std::uint32_t ENTRY_KIND_FOLDER = 128;
inline constexpr std::uint32_t ENTRY_KIND_FIRST_VOLUME = 130;
inline constexpr std::uint32_t ENTRY_KIND_REMOVABLE_VOLUME = 130;  ///< Its medium may be missing.
inline constexpr std::uint32_t ENTRY_KIND_LAST_VOLUME = 133;
inline constexpr std::uint32_t ENTRY_KIND_LOCAL_ROOT = 138;  ///< Holds the roots of the machine's file systems.
inline constexpr std::uint32_t ENTRY_KIND_SPECIAL_FOLDER = 150;

/// The library reads the first, the second and the fourth alternative.
using VfsPropertyValue = boost::variant<Common::String, std::uint64_t, std::uint32_t, std::int64_t, std::int32_t, bool>;
using VfsProperties = std::map<std::string, VfsPropertyValue>;

inline constexpr char PROPERTY_MODIFICATION_TIME[] = "ModificationTime";  ///< `std::int64_t`.
inline constexpr char PROPERTY_SIZE[] = "Size";                           ///< `std::uint64_t`.
inline constexpr char PROPERTY_VOLUME_LABEL[] = "volume_label";           ///< `Common::String`.

class VfsEntry;

/// The entries of one folder. Starts before the first; calls on it must not overlap.
class VfsFolderListing {
 public:
  virtual ~VfsFolderListing() = default;

  /// False when no entry is left, also on every later call. Throws `Common::Error` when the folder cannot be read.
  virtual bool MoveNext() = 0;

  /// May be empty, which stands for an entry to pass over.
  virtual std::shared_ptr<VfsEntry> GetCurrent() = 0;
};

/// A file or folder of the host's virtual file system.
class VfsEntry {
 public:
  virtual ~VfsEntry() = default;

  /// The path under which `Vfs::GetEntry` finds this entry again.
  virtual Common::Error GetPath(Common::String& out) const = 0;
  virtual Common::Error GetName(Common::String& out) const = 0;

  /// The path as the operating system writes it.
  virtual Common::Error GetNativePath(Common::String& out) const = 0;
  virtual Common::Error GetKind(std::uint32_t& out) const = 0;

  /// `out` arrives empty.
  virtual Common::Error GetProperties(VfsProperties& out) const = 0;

  /// The caller owns the listing.
  virtual Common::Error OpenListing(VfsFolderListing*& out) = 0;

  /// Leaves `out` empty for an entry at the top.
  virtual Common::Error GetParent(std::shared_ptr<VfsEntry>& out) const = 0;
};

}  // namespace FileManagement::Addon
