#pragma once

#include <string>

namespace Common {

enum class BootMediaKind {
  NONE = 0,  ///< An ordinary system, or the bootable medium prepared for Windows.
  LINUX = 1,
};

/// Detects on the first call; callers that come meanwhile wait for the answer. Any thread may call.
BootMediaKind GetBootMediaKind();

/// Examines the system whose root folder is `root`, empty for our own. Whatever cannot be read gives `NONE`.
BootMediaKind DetectBootMedia(const std::string& root);

}  // namespace Common
