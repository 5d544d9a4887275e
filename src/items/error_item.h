#pragma once

#include <memory>
#include <vector>

#include "common/error.h"
#include "items/item.h"
#include "items/item_key.h"
#include "kiv/unit_factory.h"

namespace Vosk::Pvx {

inline constexpr char ERROR_ITEM_TYPE[] = "kqz::error";

/// The attribute that holds an error item's error.
inline constexpr char ERROR_ITEM_INFO[] = "ErrorItemInfo";

/// The item that the host shows in place of content that could not be read; `parents` name the item whose content that
/// is. All error items have the same key.
std::unique_ptr<Zmk::Item> MakeErrorItem(const Common::Error& error, const std::vector<Zmk::ItemKey>& parents,
                                         Kiv::Construction::UnitFactory& factory);

/// Sets `ERROR_ITEM_INFO` in the composite, replacing what it was.
void AddErrorItemInfo(Kiv::Construction::Unit& attributes, const Common::Error& error,
                      Kiv::Construction::UnitFactory& factory);

}  // namespace Vosk::Pvx
