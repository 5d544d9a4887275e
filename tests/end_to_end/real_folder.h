/*
 * Provides a temporary folder of numbered empty files, together with the item key and the names
 * that a listing of it should give. It also finds the descriptors this process holds on a folder,
 * by reading `/proc/self/fd`, so that tests can detect a listing left open.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "host/file_names.h"
#include "host/item_reading.h"
#include "items/item_key.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

using Names = std::vector<Common::String>;

inline Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

inline Vosk::Zmk::ItemKey KeyOf(const std::filesystem::path& path, const char* type = Host::FOLDER_TYPE) {
  return {Host::DecodeName(path.native()), type};
}

/// A temporary folder of so many empty files.
class RealFolder : public TemporaryFolder {
 public:
  explicit RealFolder(std::size_t files = 0) {
    for (std::size_t i = 0; i < files; ++i)
      names_.push_back(Host::DecodeName(Write("file-" + std::to_string(i)).filename().native()));
    // The order is that of strings, so `file-10` comes before `file-2`; received names have to go
    // through `Sorted` before they are compared.
    names_ = Sorted(std::move(names_));
  }

  Vosk::Zmk::ItemKey GetKey() const { return KeyOf(GetPath()); }

  /// Of those files, sorted.
  const Names& GetNames() const { return names_; }

 private:
  Names names_;
};

inline constexpr char OPEN_DESCRIPTORS[] = "/proc/self/fd";

/// The descriptors that this process has open on the folder.
inline std::vector<int> DescriptorsOf(const std::filesystem::path& folder) {
  std::vector<int> descriptors;
  for (const auto& link : std::filesystem::directory_iterator(OPEN_DESCRIPTORS)) {
    // `equivalent` follows the link and compares the files themselves, so the spelling of the path
    // does not matter. With an error code, a descriptor that cannot be compared counts as
    // different and does not throw.
    if (std::error_code unrelated; std::filesystem::equivalent(link, folder, unrelated))
      descriptors.push_back(std::stoi(link.path().filename()));
  }
  return descriptors;
}

}  // namespace Testing
