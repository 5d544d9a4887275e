#pragma once

#include <memory>

#include "protection/protector.h"

namespace Vosk::Pvx {

/// A protector whose selections pass everything on to their input and whose protections do nothing.
std::unique_ptr<Protector> MakeDummyProtector(Core::ComponentRegistry& registry, const Common::Guid& id,
                                              const std::shared_ptr<const Kiv::View::Unit>& pattern);

/// The factory of all the library's protection add-ons.
class DefaultProtectorFactory final : public ProtectorFactory {
 public:
  std::unique_ptr<Protector> CreateProtector(Core::ComponentRegistry& registry, const Common::Guid& id,
                                             const std::shared_ptr<const Kiv::View::Unit>& pattern) override {
    return MakeDummyProtector(registry, id, pattern);
  }
};

}  // namespace Vosk::Pvx
