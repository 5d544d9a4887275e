#include "host/library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

#include "plugin/load_addons.h"

namespace Host {
namespace {

constexpr std::uint32_t TRACE_LEVEL = 2;

}  // namespace

const char BUILT_LIBRARY[] = BUILT_LIBRARY_PATH;

Library::Library(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  void* entry = handle_ ? ::dlsym(handle_.get(), "LoadAddons") : nullptr;
  if (!entry)
    throw std::runtime_error(::dlerror());

  reinterpret_cast<decltype(&LoadAddons)>(entry)(this);
  for (const auto& addon : addons_)
    addon->SetLoaderProviderClient({.provider = nullptr, .traceLevel = TRACE_LEVEL});
}

void Library::Unload::operator()(void* handle) const { ::dlclose(handle); }

void Library::RegisterAddon(std::unique_ptr<Core::Addon>& addon) { addons_.push_back(std::move(addon)); }

}  // namespace Host
