#pragma once

#include "addon/component_registry.h"
#include "common/error.h"
#include "common/non_copyable.h"
#include "protection/protector.h"

namespace Vosk::Pvx {

/// The face of an add-on that has a protector. No two calls on one add-on may run at once.
class ProtectionAddon : Common::NonCopyable {
 public:
  virtual ~ProtectionAddon() = default;

  /// The protector is made at the first call and stays the add-on's, until it is released or the add-on destroyed.
  /// A failure leaves `protector` alone, and the next call tries again. Running out of memory throws.
  virtual Common::Error GetProtector(Core::ComponentRegistry& registry, Protector*& protector) = 0;

  /// Destroys the protector, if there is one.
  virtual void ReleaseProtector() = 0;
};

}  // namespace Vosk::Pvx
