#pragma once

#include "dto/describe.h"

/// What identifies an item.
namespace Dto::ItemKey {

inline const auto ITEM_ID = Type("Vosk::Zmk::ItemID");
inline const auto ITEM_KEY = Type("Vosk::Zmk::ItemKey", {PRIMARY_KEY});

}  // namespace Dto::ItemKey
