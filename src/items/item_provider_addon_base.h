#pragma once

#include <memory>

#include "addon/addon_impl.h"
#include "items/item_provider.h"
#include "items/item_provider_addon.h"

namespace Vosk::Zmk {

/// Keeps the provider that a derived add-on makes. That add-on also answers its own name and number.
class ItemProviderAddOnBase : public Core::AddOnImplBase<ItemProviderAddOn, Core::Detail::EmptyBase> {
 public:
  Common::Error GetProvider(Core::ComponentRegistry& registry, ItemProvider*& provider) override;
  void ReleaseProvider() override;

 protected:
  /// A `Common::Error` or a standard exception that this throws becomes the result of `GetProvider`; others pass.
  virtual std::unique_ptr<ItemProvider> CreateItemProvider(Core::ComponentRegistry& registry) = 0;

 private:
  std::unique_ptr<ItemProvider> provider_;
};

}  // namespace Vosk::Zmk
