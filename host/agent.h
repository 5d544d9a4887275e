#pragma once

#include <memory>
#include <string_view>

#include "host/async_service.h"
#include "host/components.h"
#include "host/library.h"
#include "host/posix_vfs.h"
#include "items/item_provider.h"
#include "protection/protector.h"

namespace Host {

inline constexpr std::string_view VIRTUAL_ROOT_ADDON = "LocalVirtualRootAddon";
inline constexpr std::string_view FILE_ADDON = "LocalFileItemProvider";

/// The whole stand-in: a service, the components and the loaded library. One may exist at a time.
/// Items, jobs, subscriptions and errors that came from the library must be released before it goes.
class Agent : Common::NonCopyable {
 public:
  static constexpr unsigned THREADS = 4;

  explicit Agent(std::shared_ptr<FileManagement::Addon::VfsProvider> fileSystem = MakePosixVfsProvider());
  ~Agent();

  AsyncService& GetService() { return service_; }
  const Library::Addons& GetAddons() const { return library_.GetAddons(); }

  /// The key of the host's own item, under which the local root stands.
  const Vosk::Zmk::ItemKey& GetRootKey() const { return components_.GetRootItemKey(); }

  /// Throws `std::out_of_range` when there is no add-on of that name.
  Core::Addon& GetAddon(std::string_view name) const;

  /// Null for an add-on of the other sort. Both throw the add-on's error.
  Vosk::Zmk::ItemProvider* GetProvider(Core::Addon& addon);
  Vosk::Pvx::Protector* GetProtector(Core::Addon& addon);

  Vosk::Zmk::ItemProvider& GetRootProvider() { return *GetProvider(GetAddon(VIRTUAL_ROOT_ADDON)); }
  Vosk::Zmk::ItemProvider& GetFileProvider() { return *GetProvider(GetAddon(FILE_ADDON)); }

 private:
  AsyncService service_{THREADS};
  Components components_;
  Library library_;
};

}  // namespace Host
