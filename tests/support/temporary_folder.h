#pragma once

#include <filesystem>
#include <string_view>

#include "common/non_copyable.h"

namespace Testing {

/// A new, empty folder that is removed with all its content.
class TemporaryFolder : Common::NonCopyable {
 public:
  TemporaryFolder();
  ~TemporaryFolder();

  const std::filesystem::path& GetPath() const { return path_; }

  /// Writes a file below the folder, making the folders on the way, and returns its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content = {}) const;

 private:
  std::filesystem::path path_;
};

}  // namespace Testing
