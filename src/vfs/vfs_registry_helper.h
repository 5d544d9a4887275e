#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <utility>

#include "common/string.h"
#include "vfs/vfs_accessor.h"

namespace FileManagement::Addon {

/// Chooses among the host's providers the one that serves a path. Look-ups may run on several threads at once.
class VfsRegistryHelper final : public VfsRegistry {
 public:
  void RegisterVfs(const std::shared_ptr<VfsProvider>& provider) override;

  /// The file system of the first provider that serves the native path: by kind, then in the order registered. One that
  /// cannot connect is passed over. Throws `ERROR_NO_VFS_FOR_PATH`, or the error of opening the file system.
  std::shared_ptr<Vfs> GetVfs(const Common::String& path, const CredentialPair& credentials) const;

 private:
  std::list<std::shared_ptr<VfsProvider>> primary_;
  std::list<std::shared_ptr<VfsProvider>> secondary_;
  std::list<std::shared_ptr<VfsProvider>> fallback_;
};

class CredentialsProviderImpl final : public CredentialsProvider {
 public:
  explicit CredentialsProviderImpl(CredentialPair credentials) : credentials_(std::move(credentials)) {}

  CredentialPair GetCredentials() const override { return credentials_; }

 private:
  const CredentialPair credentials_;
};

std::shared_ptr<CredentialsProvider> MakeCredentialsProvider(const CredentialPair& credentials);

/// Throws the entry's error.
std::int32_t GetEntryKind(const VfsEntry& entry);

}  // namespace FileManagement::Addon
