#pragma once

#include <memory>

#include "items/item_key.h"
#include "kiv/unit_factory.h"

namespace Vosk::Zmk {

/// The properties of a key's Kiv form.
inline constexpr char KEY_ITEM_TYPE[] = "ItemType";
inline constexpr char KEY_LOCAL_ID[] = "LocalID";

/// The key's Kiv form: a composite of its type, its local id and a string for each tag, named by the tag's GUID in
/// upper case; of two tags with one GUID the later stays. The bytes of the type and of the tags are widened, not
/// decoded.
std::unique_ptr<Kiv::Construction::Unit> SerializeItemKey(const ItemKey& key, Kiv::Construction::UnitFactory& factory);

}  // namespace Vosk::Zmk
