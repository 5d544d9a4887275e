#pragma once

#include <memory>

#include "items/item_key.h"
#include "kiv/unit_factory.h"

namespace Vosk::Zmk {

/// The properties of a key's Kiv form.
inline constexpr char KEY_ITEM_TYPE[] = "ItemType";
inline constexpr char KEY_LOCAL_ID[] = "LocalID";

/// A composite of strings: the two properties above, and each tag's value under `Guid::ToString` of its id, so that a
/// repeated id overwrites. The bytes of the type and of the tags are widened, not decoded.
std::unique_ptr<Kiv::Construction::Unit> SerializeItemKey(const ItemKey& key, Kiv::Construction::UnitFactory& factory);

}  // namespace Vosk::Zmk
