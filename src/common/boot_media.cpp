#include "common/boot_media.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>

#include "common/safe_close.h"

namespace Common {
namespace {

constexpr int COMMAND_LINE_CAPACITY = 4096;

using FileStatus = struct ::stat;

std::optional<std::string> ReadFirstLine(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file)
    return std::nullopt;
  char buffer[COMMAND_LINE_CAPACITY] = {};
  const char* line = std::fgets(buffer, sizeof buffer, file);
  SafeFclose(file);
  return line ? line : "";
}

std::optional<FileStatus> FindRegularFile(const std::string& path) {
  FileStatus status{};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  return status;
}

bool IsLinkTo(const std::string& link, const std::string& target) {
  FileStatus status{};
  if (::lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    return false;
  const auto linked = FindRegularFile(link);
  const auto file = FindRegularFile(target);
  return linked && file && linked->st_dev == file->st_dev && linked->st_ino == file->st_ino;
}

}  // namespace

BootMediaKind GetBootMediaKind() {
  static const BootMediaKind KIND = DetectBootMedia("");
  return KIND;
}

BootMediaKind DetectBootMedia(const std::string& root) {
  const std::optional<std::string> commandLine = ReadFirstLine(root + "/proc/cmdline");
  if (!commandLine || !IsLinkTo(root + "/bin/zentrix", root + "/bin/busybox") ||
      FindRegularFile(root + "/etc/media_for_windows"))
    return BootMediaKind::NONE;

  const bool forLinux =
      FindRegularFile(root + "/etc/media_for_linux") || commandLine->find("media_for_linux") != std::string::npos;
  return forLinux ? BootMediaKind::LINUX : BootMediaKind::NONE;
}

}  // namespace Common
