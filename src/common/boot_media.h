#pragma once

#include <string>

namespace Common {

enum class BootMediaKind {
  NONE = 0,  ///< Also a medium that carries the Windows marker.
  LINUX = 1,
};

/// Detects on the first call; callers that come meanwhile wait for the answer. Any thread may call.
BootMediaKind GetBootMediaKind() noexcept;

/// Examines the system whose root folder is `root`, empty for our own. Whatever cannot be read gives `NONE`.
/// Allocates nothing, so a lack of memory cannot change the answer.
BootMediaKind DetectBootMedia(const std::string& root) noexcept;

}  // namespace Common
