#pragma once

/// What a host knows of the library's items: their types, options and attributes. It is spelled out here once more,
/// as a real host has it, so that a change on the library's side shows.

#include <cstdint>
#include <memory>

#include "common/error.h"
#include "items/item.h"
#include "kiv/view.h"

namespace Host {

inline constexpr char LOCAL_ROOT_TYPE[] = "hxq::file::files_root";
inline constexpr char FILE_SYSTEM_ROOT_TYPE[] = "hxq::file::file_sys_root";
inline constexpr char FOLDER_TYPE[] = "hxq::file::dir";
inline constexpr char FILE_TYPE[] = "hxq::file::file";

/// The options of a listing that leaves out the files.
std::shared_ptr<const Kiv::View::Unit> MakeOnlyFoldersOptions();

/// Valid while the item lives; null when it has no such attribute.
const Kiv::View::Unit* FindAttribute(const Vosk::Zmk::Item& item, const Kiv::Name& name);

/// Zero for an item that has none.
std::uint64_t GetSize(const Vosk::Zmk::Item& item);
std::int64_t GetModificationTime(const Vosk::Zmk::Item& item);

/// An error item ends a listing that has failed.
bool IsErrorItem(const Vosk::Zmk::Item& item);

/// Success for any other item.
Common::Error GetItemError(const Vosk::Zmk::Item& item);

}  // namespace Host
