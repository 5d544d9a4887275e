/*
 * Looks up the library's add-ons by name and asks them for an item provider or a protector,
 * handing over the host's components.
 */
#include "host/agent.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "items/item_provider_addon.h"
#include "protection/protection_addon.h"

namespace Host {

// Members go in reverse order, after the destructor has drained the service: first the library,
// then the components its add-ons were given, last the service.
Agent::Agent(std::shared_ptr<FileManagement::Addon::VfsProvider> fileSystem) : components_(std::move(fileSystem)) {}

// A thread that has completed a handler may still be in the library's code, letting go of the work.
Agent::~Agent() { service_.Drain(); }

Core::Addon& Agent::GetAddon(std::string_view name) const {
  for (const auto& addon : GetAddons()) {
    // The first add-on of that name wins.
    if (addon->GetName() == name)
      return *addon;
  }
  throw std::out_of_range("The library has no add-on " + std::string(name) + '.');
}

Vosk::Zmk::ItemProvider* Agent::GetProvider(Core::Addon& addon) {
  Vosk::Zmk::ItemProvider* provider = nullptr;
  // A failed cast skips the call, so the null above is the answer.
  if (auto* face = Common::CastTo<Vosk::Zmk::ItemProviderAddOn>(addon))
    Common::ThrowIfFailed(face->GetProvider(components_, provider));
  return provider;
}

Vosk::Pvx::Protector* Agent::GetProtector(Core::Addon& addon) {
  Vosk::Pvx::Protector* protector = nullptr;
  if (auto* face = Common::CastTo<Vosk::Pvx::ProtectionAddon>(addon))
    Common::ThrowIfFailed(face->GetProtector(components_, protector));
  return protector;
}

}  // namespace Host
