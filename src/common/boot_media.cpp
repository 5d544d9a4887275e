#include "common/boot_media.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

namespace Common {
namespace {

constexpr std::size_t COMMAND_LINE_CAPACITY = 4096;

using FileStatus = struct ::stat;
using Line = std::array<char, COMMAND_LINE_CAPACITY>;
using Path = std::array<char, PATH_MAX>;

/// Uses neither a stream nor `SafeClose`, as both may take memory.
std::optional<Line> ReadFirstLine(const Path& path) {
  const int fd = ::open(path.data(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return std::nullopt;
  Line line{};
  if (::read(fd, line.data(), line.size() - 1) > 0)
    line[std::strcspn(line.data(), "\n")] = '\0';
  ::close(fd);
  return line;
}

std::optional<FileStatus> FindRegularFile(const Path& path) {
  FileStatus status{};
  if (::stat(path.data(), &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  return status;
}

bool IsLinkTo(const Path& link, const Path& target) {
  FileStatus status{};
  if (::lstat(link.data(), &status) != 0 || !S_ISLNK(status.st_mode))
    return false;
  const auto linked = FindRegularFile(link);
  const auto file = FindRegularFile(target);
  return linked && file && linked->st_dev == file->st_dev && linked->st_ino == file->st_ino;
}

}  // namespace

BootMediaKind GetBootMediaKind() noexcept {
  static const BootMediaKind KIND = DetectBootMedia("");
  return KIND;
}

BootMediaKind DetectBootMedia(const std::string& root) noexcept {
  const auto underRoot = [&](const char* name) {
    Path path;
    std::snprintf(path.data(), path.size(), "%s%s", root.c_str(), name);
    return path;
  };

  const std::optional<Line> commandLine = ReadFirstLine(underRoot("/proc/cmdline"));
  if (!commandLine || !IsLinkTo(underRoot("/bin/zentrix"), underRoot("/bin/busybox")) ||
      FindRegularFile(underRoot("/etc/media_for_windows")))
    return BootMediaKind::NONE;

  const bool forLinux =
      FindRegularFile(underRoot("/etc/media_for_linux")) || std::strstr(commandLine->data(), "media_for_linux");
  return forLinux ? BootMediaKind::LINUX : BootMediaKind::NONE;
}

}  // namespace Common
