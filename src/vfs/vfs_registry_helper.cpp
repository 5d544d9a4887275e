#include "vfs/vfs_registry_helper.h"

#include "common/format_text.h"
#include "vfs/error_codes.h"

namespace FileManagement::Addon {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/file_manager/addons_helper/impl/vfs_registry_helper",
                                    0xf90d7680f0714e73};

using Providers = std::list<std::shared_ptr<VfsProvider>>;

/// Empty when the provider fails.
std::shared_ptr<VfsConnection> Connect(VfsProvider& provider, const CredentialPair& credentials) {
  std::shared_ptr<VfsConnection> connection;
  if (provider.OpenConnection(MakeCredentialsProvider(credentials), connection).Failed())
    return nullptr;
  return connection;
}

std::shared_ptr<VfsConnection> FindVfs(const Providers& providers, const Common::String& path,
                                       const CredentialPair& credentials) {
  for (const auto& provider : providers) {
    if (auto connection = Connect(*provider, credentials); connection && connection->Serves(path))
      return connection;
  }
  return nullptr;
}

std::shared_ptr<VfsConnection> GetVfs(const Providers& primary, const Providers& secondary, const Providers& fallback,
                                      const Common::String& path, const CredentialPair& credentials) {
  for (const Providers* providers : {&primary, &secondary, &fallback}) {
    if (auto connection = FindVfs(*providers, path, credentials))
      return connection;
  }
  if (auto connection = fallback.empty() ? nullptr : Connect(*fallback.front(), credentials))
    return connection;
  throw Common::Error(ERROR_NO_VFS_FOR_PATH, Common::FormatText(Common::GetText(TEXT_NO_VFS_FOR_PATH), path),
                      SOURCE.At("GetVfs", 121));
}

}  // namespace

void VfsRegistryHelper::RegisterVfs(const std::shared_ptr<VfsProvider>& provider) {
  if (provider->GetKind() == PROVIDER_KIND_FALLBACK)
    fallback_.push_back(provider);
  else if (provider->GetKind() == PROVIDER_KIND_SECONDARY)
    secondary_.push_back(provider);
  else
    primary_.push_back(provider);
}

std::shared_ptr<Vfs> VfsRegistryHelper::GetVfs(const Common::String& path, const CredentialPair& credentials) const {
  std::shared_ptr<Vfs> vfs;
  Common::ThrowIfFailed(Addon::GetVfs(primary_, secondary_, fallback_, path, credentials)->OpenVfs(vfs));
  return vfs;
}

std::shared_ptr<CredentialsProvider> MakeCredentialsProvider(const CredentialPair& credentials) {
  return std::make_shared<CredentialsProviderImpl>(credentials);
}

std::int32_t GetEntryKind(const VfsEntry& entry) {
  std::uint32_t kind = 0;
  Common::ThrowIfFailed(entry.GetKind(kind));
  return static_cast<std::int32_t>(kind);
}

}  // namespace FileManagement::Addon
