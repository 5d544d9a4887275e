#pragma once

#include <memory>

#include "addon/addon.h"
#include "common/non_copyable.h"

/// The library's one export. Binds the module's trace to the host's tracer, runs the loading triggers and hands a new
/// set of add-ons to the registrar. Catches nothing; the add-ons handed over before an exception stay with the host.
extern "C" [[gnu::visibility("default")]] void LoadAddons(Core::AddonRegistrar* registrar);

namespace Core {

/// A hook into `LoadAddons`, which runs it ahead of `RegisterAddons`.
class AddonLoadingTrigger {
 public:
  virtual ~AddonLoadingTrigger() = default;

  virtual void Run(AddonRegistrar* registrar) = 0;
};

class AddonController : Common::NonCopyable {
 public:
  virtual ~AddonController() = default;

  /// Takes the trigger, which every later `LoadAddons` runs in the order added. Must not overlap with such a call.
  virtual void AddTrigger(std::unique_ptr<AddonLoadingTrigger>& trigger) = 0;
};

/// The module's controller, made on first use and destroyed at unload.
AddonController& GetController();

}  // namespace Core
