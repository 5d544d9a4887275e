#pragma once

#include "addon/component_registry.h"
#include "common/error.h"
#include "common/non_copyable.h"
#include "items/item_provider.h"

namespace Vosk::Zmk {

/// The face of an add-on that is a source of items. No two calls on one add-on may run at once.
class ItemProviderAddOn : Common::NonCopyable {
 public:
  virtual ~ItemProviderAddOn() = default;

  /// The provider is made at the first call and stays the add-on's, until it is released or the add-on destroyed.
  /// A failure leaves `provider` alone, and the next call tries again.
  virtual Common::Error GetProvider(Core::ComponentRegistry& registry, ItemProvider*& provider) = 0;

  /// Destroys the provider, if there is one. Its requests must have completed.
  virtual void ReleaseProvider() = 0;
};

}  // namespace Vosk::Zmk
