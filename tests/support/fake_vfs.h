#pragma once

/// A file system in memory, for what a disk cannot produce. A test writes the public fields before it uses the objects.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "tests/support/errors.h"
#include "vfs/vfs_accessor.h"

namespace Testing {

namespace Files = FileManagement::Addon;

inline constexpr Common::ErrorCode ERROR_FAKE_NO_ENTRY = 0x7E570001;

/// What `DecorateWithPath` raises: its message is the path, its cause the decorated error.
inline constexpr Common::ErrorCode ERROR_FAKE_AT_PATH = 0x7E570002;

/// `MOVE_TO` is a listing's step onto the entry.
enum class VfsCall { CONNECT, OPEN_VFS, DECORATE, PATH, NAME, NATIVE_PATH, KIND, PROPERTIES, LISTING, PARENT, MOVE_TO };

/// Runs before the calls of one object. A failure that a step returns is the call's; a step may also throw.
class VfsScript {
 public:
  void On(VfsCall call, std::function<Common::Error()> step) { steps_[call] = std::move(step); }

  void Fail(VfsCall call, const Common::Error& error) {
    On(call, [error] { return error; });
  }

 protected:
  Common::Error Run(VfsCall call) const {
    const auto step = steps_.find(call);
    return step == steps_.end() ? Common::Success : step->second();
  }

  template <typename Out, typename Value>
  Common::Error Answer(VfsCall call, Out& out, const Value& value) const {
    Common::Error error = Run(call);
    if (!error.Failed())
      out = value;
    return error;
  }

 private:
  std::map<VfsCall, std::function<Common::Error()>> steps_;
};

class FakeEntry final : public Files::VfsEntry, public VfsScript {
 public:
  using Children = std::vector<std::shared_ptr<FakeEntry>>;

  Common::Error GetPath(Common::String& out) const override { return Answer(VfsCall::PATH, out, path); }
  Common::Error GetName(Common::String& out) const override { return Answer(VfsCall::NAME, out, name); }
  Common::Error GetKind(std::uint32_t& out) const override { return Answer(VfsCall::KIND, out, kind); }

  Common::Error GetNativePath(Common::String& out) const override {
    return Answer(VfsCall::NATIVE_PATH, out, nativePath);
  }

  Common::Error GetProperties(Files::VfsProperties& out) const override {
    return Answer(VfsCall::PROPERTIES, out, properties);
  }

  Common::Error GetParent(std::shared_ptr<VfsEntry>& out) const override {
    return Answer(VfsCall::PARENT, out, parent.lock());
  }

  Common::Error OpenListing(Files::VfsFolderListing*& out) override {
    Common::Error error = Run(VfsCall::LISTING);
    if (!error.Failed() && hasListing)
      out = std::make_unique<Listing>(children, listingStartsOnFirst).release();
    return error;
  }

  Common::String path;
  Common::String name;
  Common::String nativePath;
  std::uint32_t kind = Files::ENTRY_KIND_FILE;
  Files::VfsProperties properties;
  std::weak_ptr<FakeEntry> parent;
  Children children;  ///< An empty pointer is a position without an entry.
  bool hasListing = true;
  bool listingStartsOnFirst = false;

 private:
  class Listing final : public Files::VfsFolderListing {
   public:
    Listing(Children entries, bool startsOnFirst) : entries_(std::move(entries)), steps_(startsOnFirst ? 1 : 0) {}

    bool MoveNext() override {
      ++steps_;
      if (const auto entry = Current())
        Common::ThrowIfFailed(entry->Run(VfsCall::MOVE_TO));
      return steps_ <= entries_.size();
    }

    std::shared_ptr<VfsEntry> GetCurrent() override { return Current(); }

   private:
    std::shared_ptr<FakeEntry> Current() const {
      return steps_ == 0 || steps_ > entries_.size() ? nullptr : entries_[steps_ - 1];
    }

    const Children entries_;
    std::size_t steps_;
  };
};

/// A provider that is its own connection and file system. Must be owned by a shared pointer.
class FakeVfs final : public Files::VfsProvider,
                      public Files::VfsConnection,
                      public Files::Vfs,
                      public VfsScript,
                      public std::enable_shared_from_this<FakeVfs> {
 public:
  /// A new entry, which becomes the last child of `parent`, if given. Its name is what follows the path's last slash.
  FakeEntry& Add(const Common::String& path, std::uint32_t entryKind, FakeEntry* parent = nullptr) {
    const auto entry = entries_[path] = std::make_shared<FakeEntry>();
    entry->path = entry->nativePath = path;
    entry->name = path.substr(path.rfind(u'/') + 1);
    entry->kind = entryKind;
    if (parent) {
      entry->parent = entries_.at(parent->path);
      parent->children.push_back(entry);
    }
    return *entry;
  }

  Common::Error OpenConnection(const std::shared_ptr<Files::CredentialsProvider>& credentials,
                               std::shared_ptr<VfsConnection>& out) override {
    lastCredentials = credentials->GetCredentials();
    return Answer(VfsCall::CONNECT, out, shared_from_this());
  }

  std::uint32_t GetKind() const override { return kind; }

  Common::Error OpenVfs(std::shared_ptr<Vfs>& out) override {
    return Answer(VfsCall::OPEN_VFS, out, shared_from_this());
  }

  bool Serves(const Common::String& path) override { return path.starts_with(servedPrefix); }

  Common::Error GetEntry(const Common::String& path, std::shared_ptr<Files::VfsEntry>& out) override {
    const auto found = entries_.find(path);
    if (found == entries_.end())
      return MakeError(ERROR_FAKE_NO_ENTRY);
    out = found->second;
    return Common::Success;
  }

  Common::Error DecorateWithPath(const Common::ErrorLocation& site, const Common::Error& error,
                                 const Common::String& path) override {
    Common::ThrowIfFailed(Run(VfsCall::DECORATE));
    return Common::WithCause({ERROR_FAKE_AT_PATH, path, site}, error);
  }

  std::uint32_t kind = 0;
  Common::String servedPrefix;
  Files::CredentialPair lastCredentials;

 private:
  std::map<Common::String, std::shared_ptr<FakeEntry>> entries_;
};

}  // namespace Testing
