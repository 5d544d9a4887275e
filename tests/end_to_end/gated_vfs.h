/*
 * Puts a gate function in front of a file system, so that a test can make a chosen call fail
 * without touching the disk. The wrapping spreads by itself: a gated provider hands out gated
 * connections, these hand out gated file systems, and so on down to entries, parents and listings,
 * which share one reference to the same gate. Operations that return an `Error` through `Forward`
 * hand back the gate's failure, while those that go through `Pass` throw it.
 */
#pragma once

/// The real file system behind a gate that every call must pass.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "common/error.h"
#include "vfs/vfs.h"

namespace Testing {

/// Returns the failure of the call at hand, or success to let it through. An operation without a result throws it.
using VfsGate = std::function<Common::Error()>;

namespace Detail {

namespace Fs = FileManagement::Addon;
using Common::Error;
using Common::String;

/// Forwards `Interface` to a real object.
template <typename Interface, typename Pointer = std::shared_ptr<Interface>>
class Gated : public Interface {
 public:
  Gated(Pointer real, const VfsGate& gate) : real_(std::move(real)), gate_(gate) {}

 protected:
  // Arguments are taken as lvalue references, so an `out` parameter given here is the caller's own
  // variable and the real object fills it directly.
  template <typename Operation, typename... Arguments>
  Error Forward(Operation operation, Arguments&... arguments) const {
    // The gate is asked exactly once, before the call. When it fails, the real object is not
    // reached and the `out` arguments stay as they were.
    const Error failure = gate_();
    return failure.Failed() ? failure : std::invoke(operation, *real_, arguments...);
  }

  Interface& Pass() const {
    Common::ThrowIfFailed(gate_());
    return *real_;
  }

  /// Puts what an operation has handed out behind the gate too.
  template <typename Wrapper, typename Result>
  Error Wrap(Error result, std::shared_ptr<Result>& out) const {
    // Tests the pointer and not the result, so a null is not wrapped. `Forward` runs while the
    // arguments of `Wrap` are evaluated, and `out` is a reference, so it already holds what the
    // real call has stored.
    if (out)
      out = std::make_shared<Wrapper>(out, gate_);
    return result;
  }

  const VfsGate& GetGate() const { return gate_; }

 private:
  const Pointer real_;
  const VfsGate& gate_;
};

struct GatedEntry final : Gated<Fs::VfsEntry> {
  using Gated::Gated;

  Error GetPath(String& out) const override { return Forward(&VfsEntry::GetPath, out); }
  Error GetName(String& out) const override { return Forward(&VfsEntry::GetName, out); }
  Error GetNativePath(String& out) const override { return Forward(&VfsEntry::GetNativePath, out); }
  Error GetKind(std::uint32_t& out) const override { return Forward(&VfsEntry::GetKind, out); }
  Error GetProperties(Fs::VfsProperties& out) const override { return Forward(&VfsEntry::GetProperties, out); }
  Error OpenListing(Fs::VfsFolderListing*& out) override;
  Error GetParent(std::shared_ptr<VfsEntry>& out) const override {
    return Wrap<GatedEntry>(Forward(&VfsEntry::GetParent, out), out);
  }
};

struct GatedListing final : Gated<Fs::VfsFolderListing, std::unique_ptr<Fs::VfsFolderListing>> {
  using Gated::Gated;

  bool MoveNext() override { return Pass().MoveNext(); }
  // Passes the gate separately from `MoveNext`, so one listed child costs at least two steps of a
  // counting gate.
  std::shared_ptr<Fs::VfsEntry> GetCurrent() override {
    return std::make_shared<GatedEntry>(Pass().GetCurrent(), GetGate());
  }
};

// Stands outside the class because it needs `GatedListing`, which in turn creates `GatedEntry`
// objects.
inline Error GatedEntry::OpenListing(Fs::VfsFolderListing*& out) {
  Fs::VfsFolderListing* opened = nullptr;
  Error result = Forward(&VfsEntry::OpenListing, opened);
  // The raw pointer is owned from here on, so the real listing is freed even if allocating its
  // wrapper throws. `release` then leaves the wrapper to the caller; if nothing was opened, `out`
  // is untouched.
  if (std::unique_ptr<Fs::VfsFolderListing> real{opened})
    out = std::make_unique<GatedListing>(std::move(real), GetGate()).release();
  return result;
}

struct GatedVfs final : Gated<Fs::Vfs> {
  using Gated::Gated;

  Error GetEntry(const String& path, std::shared_ptr<Fs::VfsEntry>& out) override {
    return Wrap<GatedEntry>(Forward(&Vfs::GetEntry, path, out), out);
  }
  // Returns an `Error`, yet the gate's failure is thrown, so it cannot be taken for the decorated
  // error.
  Error DecorateWithPath(const Common::ErrorLocation& site, const Error& error, const String& path) override {
    return Pass().DecorateWithPath(site, error, path);
  }
};

struct GatedConnection final : Gated<Fs::VfsConnection> {
  using Gated::Gated;

  Error OpenVfs(std::shared_ptr<Fs::Vfs>& out) override {
    return Wrap<GatedVfs>(Forward(&VfsConnection::OpenVfs, out), out);
  }
  bool Serves(const String& path) override { return Pass().Serves(path); }
};

struct GatedProvider final : Gated<Fs::VfsProvider> {
  using Gated::Gated;

  Error OpenConnection(const std::shared_ptr<Fs::CredentialsProvider>& credentials,
                       std::shared_ptr<Fs::VfsConnection>& out) override {
    return Wrap<GatedConnection>(Forward(&VfsProvider::OpenConnection, credentials, out), out);
  }
  std::uint32_t GetKind() const override { return Pass().GetKind(); }
};

}  // namespace Detail

/// The gate must outlive the provider and all that comes from it.
inline std::shared_ptr<FileManagement::Addon::VfsProvider> PutBehindGate(
    std::shared_ptr<FileManagement::Addon::VfsProvider> real, const VfsGate& gate) {
  return std::make_shared<Detail::GatedProvider>(std::move(real), gate);
}

}  // namespace Testing
