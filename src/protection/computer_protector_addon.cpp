#include "protection/computer_protector_addon.h"

#include <utility>

#include "common/format_text.h"
#include "common/safe_assert.h"
#include "items/item_key_serializer.h"
#include "kiv/access/const_unit.h"
#include "protection/error_codes.h"
#include "serialization/kiv_serializer.h"

namespace Vosk::Pvx {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/protection/computer_protector/addon", 0xc5fe7782c0109722};

}  // namespace

std::shared_ptr<const Kiv::View::Unit> MakeItemTypePattern(const std::string& itemTypeId) {
  const Kiv::MutableUnit pattern(Kiv::GetViewUnitFactory());
  Kiv::MutableUnit itemType = pattern[Zmk::KEY_ITEM_TYPE];

  std::unique_ptr<Kiv::Construction::Unit> value;
  Serialization::CreateKIVSerializer(*itemType.GetFactory(), &value)
      ->SerializeNarrowString(Serialization::MetaInfo("Root"), itemTypeId);
  itemType.Set(value);
  return pattern.Get();
}

ComputerProtectionAddon::ComputerProtectionAddon(const Common::Guid& protectorId, const std::string& itemTypeId,
                                                 std::string name, std::unique_ptr<ProtectorFactory> factory)
    : protectorId_(protectorId),
      pattern_(MakeItemTypePattern(itemTypeId)),
      name_(std::move(name)),
      factory_(std::move(factory)) {}

Common::Error ComputerProtectionAddon::GetProtector(Core::ComponentRegistry& registry, Protector*& protector) {
  if (!factory_) {
    Common::AssertFailed("Factory.get()", SOURCE.path, 147);
    return MakeUnavailableError();
  }

  try {
    if (!protector_)
      protector_ = factory_->CreateProtector(registry, protectorId_, pattern_);
  } catch (const Common::Error& error) {
    return Common::WithCause(MakeUnavailableError(), error);
  }
  protector = protector_.get();
  return Common::Success;
}

void ComputerProtectionAddon::ReleaseProtector() { protector_.reset(); }

Common::Error ComputerProtectionAddon::MakeUnavailableError() const {
  const Common::String text = Common::FormatText(Common::GetText(TEXT_PROTECTOR_UNAVAILABLE), name_);
  return {ERROR_PROTECTOR_UNAVAILABLE, text, SOURCE.At("GetProtector", 157)};
}

}  // namespace Vosk::Pvx
