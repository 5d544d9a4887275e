#pragma once

#include "addon/addon.h"
#include "common/non_copyable.h"

namespace Core {

/// Stands for the library during one registration.
class Module : Common::NonCopyable {
 public:
  virtual ~Module() = default;
};

/// Builds the library's add-ons and hands each to the registrar before the next is made.
/// One that the registrar leaves in the holder is deleted.
void RegisterAddons(Module& module, AddonRegistrar& registrar);

}  // namespace Core
