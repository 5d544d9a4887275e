#include "host/posix_vfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/format_text.h"
#include "host/file_names.h"

namespace Host {
namespace {

namespace Fs = FileManagement::Addon;
using Common::Error;
using Common::String;

constexpr Common::SourceFile SOURCE{"host/posix_vfs", 0x3f9a61c4e85d0b72};

constexpr char16_t FILE_SYSTEM_ROOT[] = u"/";

using FileStatus = struct ::stat;

Error MakeSystemError(int reason, const char* action, const String& path, Common::ErrorLocation site) {
  const String text =
      Common::FormatText(u"Cannot {0} '{1}': {2}.", action, path, std::generic_category().message(reason));
  return {ERROR_FILE_SYSTEM, text, site};
}

template <typename T, typename Value>
Error Answer(T& out, Value&& value) {
  out = std::forward<Value>(value);
  return {};
}

Error FindEntry(const String& path, std::shared_ptr<Fs::VfsEntry>& out);

class FileEntry final : public Fs::VfsEntry {
 public:
  FileEntry(String path, const FileStatus& status)
      : path_(std::move(path)),
        isFolder_(S_ISDIR(status.st_mode)),
        size_(status.st_size),
        modificationTime_(status.st_mtime) {}

  /// For an entry that its folder names, but whose status the system refuses.
  FileEntry(String path, bool isFolder, int statusFailure)
      : path_(std::move(path)), isFolder_(isFolder), statusFailure_(statusFailure) {}

  Error GetPath(String& out) const override { return Answer(out, path_); }
  Error GetNativePath(String& out) const override { return Answer(out, path_); }

  Error GetName(String& out) const override {
    return Answer(out, Common::StringView(path_).substr(path_ == FILE_SYSTEM_ROOT ? 0 : path_.rfind(u'/') + 1));
  }

  Error GetKind(std::uint32_t& out) const override {
    return Answer(out, isFolder_ ? Fs::ENTRY_KIND_FOLDER : Fs::ENTRY_KIND_FILE);
  }

  Error GetProperties(Fs::VfsProperties& out) const override {
    if (statusFailure_ != 0)
      return MakeSystemError(statusFailure_, "examine", path_, SOURCE.At("GetProperties", __LINE__));
    out.emplace_hint(out.end(), Fs::PROPERTY_MODIFICATION_TIME, modificationTime_);
    out.emplace_hint(out.end(), Fs::PROPERTY_SIZE, size_);
    return {};
  }

  Error OpenListing(Fs::VfsFolderListing*& out) override;

  Error GetParent(std::shared_ptr<Fs::VfsEntry>& out) const override {
    if (path_ == FILE_SYSTEM_ROOT)
      return FindEntry(LOCAL_ROOT_PATH, out);
    // The slash stays, so that a parent which is a link to a folder is found as that folder.
    return FindEntry(path_.substr(0, path_.rfind(u'/') + 1), out);
  }

 private:
  String path_;
  bool isFolder_;
  int statusFailure_ = 0;
  std::uint64_t size_ = 0;
  std::int64_t modificationTime_ = 0;
};

struct CloseFolder {
  void operator()(DIR* folder) const { ::closedir(folder); }
};
using OpenFolder = std::unique_ptr<DIR, CloseFolder>;

class FolderListing final : public Fs::VfsFolderListing {
 public:
  FolderListing(OpenFolder folder, const String& path)
      : folder_(std::move(folder)), path_(path), prefix_(path == FILE_SYSTEM_ROOT ? path : path + u'/') {}

  bool MoveNext() override {
    current_.reset();
    while (folder_ && !current_) {
      errno = 0;
      if (const dirent* record = ::readdir(folder_.get()))
        current_ = Examine(*record);
      else if (errno == 0)
        folder_.reset();
      else
        throw MakeSystemError(errno, "read the folder", path_, SOURCE.At("MoveNext", __LINE__));
    }
    return current_ != nullptr;
  }

  std::shared_ptr<Fs::VfsEntry> GetCurrent() override { return current_; }

 private:
  /// Null for a record to pass over.
  std::shared_ptr<FileEntry> Examine(const dirent& record) const {
    const std::string_view name = record.d_name;
    if (name == "." || name == "..")
      return nullptr;

    String path;
    path.reserve(prefix_.size() + name.size());
    AppendDecodedName(path.append(prefix_), name);

    FileStatus status;
    if (::fstatat(::dirfd(folder_.get()), record.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
      return std::make_shared<FileEntry>(std::move(path), status);
    const int failure = errno;
    return failure == ENOENT ? nullptr : std::make_shared<FileEntry>(std::move(path), record.d_type == DT_DIR, failure);
  }

  OpenFolder folder_;  ///< Closed as soon as the end is reached.
  const String path_;
  const String prefix_;
  std::shared_ptr<FileEntry> current_;
};

Error FileEntry::OpenListing(Fs::VfsFolderListing*& out) {
  // Follows a link, because `GetParent` hands one out as a folder.
  const int fd = ::open(EncodeName(path_).value().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  OpenFolder folder(fd < 0 ? nullptr : ::fdopendir(fd));
  if (folder)
    return Answer(out, std::make_unique<FolderListing>(std::move(folder), path_).release());

  const int failure = errno;
  if (fd >= 0)
    ::close(fd);
  return MakeSystemError(failure, "open the folder", path_, SOURCE.At("OpenListing", __LINE__));
}

class LocalRootListing final : public Fs::VfsFolderListing {
 public:
  bool MoveNext() override {
    current_.reset();
    if (!std::exchange(started_, true))
      Common::ThrowIfFailed(FindEntry(FILE_SYSTEM_ROOT, current_));
    return current_ != nullptr;
  }

  std::shared_ptr<Fs::VfsEntry> GetCurrent() override { return current_; }

 private:
  bool started_ = false;
  std::shared_ptr<Fs::VfsEntry> current_;
};

class LocalRootEntry final : public Fs::VfsEntry {
 public:
  Error GetPath(String& out) const override { return Answer(out, LOCAL_ROOT_PATH); }
  Error GetName(String& out) const override { return Answer(out, u"local"); }
  Error GetNativePath(String& out) const override { return Answer(out, u""); }
  Error GetKind(std::uint32_t& out) const override { return Answer(out, Fs::ENTRY_KIND_LOCAL_ROOT); }
  Error GetProperties(Fs::VfsProperties&) const override { return {}; }
  Error GetParent(std::shared_ptr<Fs::VfsEntry>& out) const override { return Answer(out, nullptr); }

  Error OpenListing(Fs::VfsFolderListing*& out) override {
    return Answer(out, std::make_unique<LocalRootListing>().release());
  }
};

Error FindEntry(const String& path, std::shared_ptr<Fs::VfsEntry>& out) {
  if (path == LOCAL_ROOT_PATH)
    return Answer(out, std::make_shared<LocalRootEntry>());

  const std::optional<std::string> nativePath = path.starts_with(u'/') ? EncodeName(path) : std::nullopt;
  if (!nativePath)
    return MakeSystemError(EINVAL, "examine", DecodeName(EscapeName(path)), SOURCE.At("FindEntry", __LINE__));

  FileStatus status;
  if (::lstat(nativePath->c_str(), &status) != 0)
    return MakeSystemError(errno, "examine", path, SOURCE.At("FindEntry", __LINE__));

  const std::size_t sizeWithoutLastSlashes = std::max<std::size_t>(path.find_last_not_of(u'/') + 1, 1);
  return Answer(out, std::make_shared<FileEntry>(path.substr(0, sizeWithoutLastSlashes), status));
}

/// There is nothing to connect to and no state to keep, so one object plays all three roles.
class PosixVfs final : public Fs::VfsProvider,
                       public Fs::VfsConnection,
                       public Fs::Vfs,
                       public std::enable_shared_from_this<PosixVfs> {
 public:
  std::uint32_t GetKind() const override { return Fs::PROVIDER_KIND_FALLBACK; }

  Error OpenConnection(const std::shared_ptr<Fs::CredentialsProvider>&,
                       std::shared_ptr<Fs::VfsConnection>& out) override {
    return Answer(out, shared_from_this());
  }

  bool Serves(const String& path) override { return path.starts_with(u'/') || path == LOCAL_ROOT_PATH; }
  Error OpenVfs(std::shared_ptr<Fs::Vfs>& out) override { return Answer(out, shared_from_this()); }
  Error GetEntry(const String& path, std::shared_ptr<Fs::VfsEntry>& out) override { return FindEntry(path, out); }

  Error DecorateWithPath(const Common::ErrorLocation& site, const Error& error, const String& path) override {
    return Common::WithCause({ERROR_AT_PATH, Common::FormatText(u"'{0}' is not available.", path), site}, error);
  }
};

}  // namespace

std::shared_ptr<Fs::VfsProvider> MakePosixVfsProvider() { return std::make_shared<PosixVfs>(); }

}  // namespace Host
