#include "items/error_item.h"

#include <utility>

#include "items/error_codes.h"
#include "items/read_only_item.h"
#include "kiv/algorithms/utils.h"

namespace Vosk::Pvx {
namespace {

constexpr char16_t LOCAL_ID[] = u"KQZ_ERROR";
constexpr char16_t URI_NAME[] = u"Error";

}  // namespace

std::unique_ptr<Zmk::Item> MakeErrorItem(const Common::Error& error, const std::vector<Zmk::ItemKey>& parents,
                                         Kiv::Construction::UnitFactory& factory) {
  const char16_t* name = Common::GetText(TEXT_ERROR_ITEM_NAME);
  auto attributes = factory.CreateComposite();
  AddErrorItemInfo(*attributes, error, factory);
  return std::make_unique<Zmk::ReadOnlyItem>(Zmk::ItemKey(LOCAL_ID, ERROR_ITEM_TYPE), URI_NAME, parents,
                                             Zmk::ItemName(name ? name : URI_NAME), std::move(attributes));
}

void AddErrorItemInfo(Kiv::Construction::Unit& attributes, const Common::Error& error,
                      Kiv::Construction::UnitFactory& factory) {
  Kiv::Util::AddProperty(attributes, ERROR_ITEM_INFO, factory.CreateError(error), factory);
}

}  // namespace Vosk::Pvx
