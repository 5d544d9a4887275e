#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "addon/addon_impl.h"
#include "common/guid.h"
#include "kiv/view.h"
#include "protection/protection_addon.h"
#include "protection/protector.h"

namespace Vosk::Pvx {

/// The pattern that the Kiv form of a key matches when the key has this type.
std::shared_ptr<const Kiv::View::Unit> MakeItemTypePattern(const std::string& itemTypeId);

/// Gives the host the protector of one item type. A `Common::Error` that the factory throws becomes the cause of
/// `ERROR_PROTECTOR_UNAVAILABLE`.
class ComputerProtectionAddon final : public Core::AddOnImplBase<ProtectionAddon, Core::Detail::EmptyBase> {
 public:
  ComputerProtectionAddon(const Common::Guid& protectorId, const std::string& itemTypeId, std::string name,
                          std::unique_ptr<ProtectorFactory> factory);

  std::string GetName() const override { return name_; }
  std::uint32_t GetNumber() const override { return Core::DEFAULT_ADDON_NUMBER; }

  Common::Error GetProtector(Core::ComponentRegistry& registry, Protector*& protector) override;
  void ReleaseProtector() override;

 private:
  Common::Error MakeUnavailableError() const;

  std::unique_ptr<Protector> protector_;
  const Common::Guid protectorId_;
  const std::shared_ptr<const Kiv::View::Unit> pattern_;
  const std::string name_;
  const std::unique_ptr<ProtectorFactory> factory_;
};

}  // namespace Vosk::Pvx
