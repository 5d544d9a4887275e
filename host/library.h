#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addon/addon.h"
#include "common/non_copyable.h"

namespace Host {

/// The shared library of this build.
extern const char BUILT_LIBRARY[];

/// A plug-in library, loaded for as long as this object lives, and the add-ons that it has registered.
/// Whatever else came from the library, errors included, must be released first.
class Library : Common::NonCopyable, Core::AddonRegistrar {
 public:
  using Addons = std::vector<std::unique_ptr<Core::Addon>>;

  /// Opens the file and calls its `LoadAddons`. Throws `std::runtime_error` when it is no such library.
  explicit Library(const std::string& path = BUILT_LIBRARY);
  virtual ~Library() = default;

  /// In the order registered.
  const Addons& GetAddons() const { return addons_; }

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  void RegisterAddon(std::unique_ptr<Core::Addon>& addon) override;

  std::unique_ptr<void, Unload> handle_;
  Addons addons_;
};

}  // namespace Host
