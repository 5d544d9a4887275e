#pragma once

#include <cstdint>
#include <memory>

#include "common/non_copyable.h"
#include "vfs/vfs.h"

namespace FileManagement::Addon {

/// The library's side: collects the host's providers.
class VfsRegistry : Common::NonCopyable {
 public:
  virtual ~VfsRegistry() = default;

  /// Keeps a share in the provider. Must not overlap with any other use of the registry.
  virtual void RegisterVfs(const std::shared_ptr<VfsProvider>& provider) = 0;
};

/// The number of the host component that can be cast to `VfsAccessor`.
inline constexpr std::uint32_t VFS_ACCESSOR_COMPONENT = 422;

class VfsAccessor {
 public:
  virtual ~VfsAccessor() = default;

  /// Registers each of the host's providers before it returns.
  virtual void RegisterVfsProviders(VfsRegistry& registry) = 0;
};

}  // namespace FileManagement::Addon
