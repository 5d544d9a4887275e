#pragma once

#include <cstdint>
#include <memory>

#include "common/error.h"
#include "common/non_copyable.h"
#include "common/string.h"
#include "vfs/entry.h"

// The way from a provider of the host to its entries. Several threads may use one object of these interfaces at once.
// An operation that succeeds hands out an object that is not empty. The library never calls a reserved position.
namespace FileManagement::Addon {

class Vfs {
 public:
  virtual ~Vfs() = default;

  virtual void Reserved1() {}
  virtual Common::Error GetEntry(const Common::String& path, std::shared_ptr<VfsEntry>& out) = 0;
  virtual void Reserved2() {}

  /// The error to report, raised at `site`, for a failure at `path`.
  virtual Common::Error DecorateWithPath(const Common::ErrorLocation& site, const Common::Error& error,
                                         const Common::String& path) = 0;
};

class VfsConnection {
 public:
  virtual ~VfsConnection() = default;

  /// The file system must stay usable after the connection is released.
  virtual Common::Error OpenVfs(std::shared_ptr<Vfs>& out) = 0;
  virtual void Reserved1() {}
  virtual bool Serves(const Common::String& path) = 0;
};

struct CredentialPair {
  Common::String userName;
  Common::String password;
};

/// Implemented by the library, so it must be released before the library is unloaded.
class CredentialsProvider : Common::NonCopyable {
 public:
  virtual ~CredentialsProvider() = default;

  virtual CredentialPair GetCredentials() const = 0;
};

/// Providers of any other kind are asked before those of these two.
inline constexpr std::uint32_t PROVIDER_KIND_SECONDARY = 1;
inline constexpr std::uint32_t PROVIDER_KIND_FALLBACK = 2;  ///< Asked last; the first also gets what nobody serves.

class VfsProvider {
 public:
  virtual ~VfsProvider() = default;

  virtual Common::Error OpenConnection(const std::shared_ptr<CredentialsProvider>& credentials,
                                       std::shared_ptr<VfsConnection>& out) = 0;
  virtual std::uint32_t GetKind() const = 0;
};

}  // namespace FileManagement::Addon
