#pragma once

#include "addon/addon.h"
#include "common/non_copyable.h"

namespace Core {

/// Stands for the library during one registration.
class Module : Common::NonCopyable {
 public:
  virtual ~Module() = default;
};

/// Offers a new set of add-ons one by one, so those accepted before an exception stay with the host.
/// One that the registrar declines is destroyed here.
void RegisterAddons(Module& module, AddonRegistrar& registrar);

}  // namespace Core
