/*
 * Writes the properties for resolving into a unit, lists through one template and the flag as a
 * boolean. The setters dereference the factory, so it must not be null.
 */
#include "local_files/resolve_properties.h"

#include "kiv/algorithms/utils.h"
#include "serialization/kiv_serializer.h"

namespace PvxFileItemProvider {
namespace {

using Kiv::Construction::Unit;
using Kiv::Construction::UnitFactory;

// A template because names and attribute names are `Common::String` while type ids are
// `std::string`.
template <typename Text>
void SetList(Unit& unit, const Kiv::Name& name, const std::vector<Text>& list, UnitFactory& factory) {
  Kiv::Util::AddProperty(unit, name, Serialization::SerializeToKivUnit(list, factory), factory);
}

}  // namespace

void SetAlternativeNames(Unit& unit, const std::vector<Common::String>& names, UnitFactory* unitFactory) {
  SetList(unit, ALTERNATIVE_NAMES, names, *unitFactory);
}

void SetAlternativeNamesProperty(Unit& unit, const std::vector<Common::String>& names, UnitFactory* unitFactory) {
  // Writes the same property as `SetAlternativeNames`, so on one unit the later call wins.
  SetAlternativeNames(unit, names, unitFactory);
}

void SetHumanPathRefs(Unit& unit, const std::vector<Common::String>& attributeNames, UnitFactory* unitFactory) {
  SetList(unit, HUMAN_PATH_REFS, attributeNames, *unitFactory);
}

void SetResolveRoots(Unit& unit, const std::vector<std::string>& typeIds, UnitFactory* unitFactory) {
  SetList(unit, RESOLVE_ROOTS, typeIds, *unitFactory);
}

void SetCaseSensitiveResolveFlag(Unit& unit, bool flag, UnitFactory* unitFactory) {
  // False is written out too, so a reader can tell it from a flag that was never set.
  Kiv::Util::AddProperty(unit, CASE_SENSITIVE_RESOLVE_FLAG, unitFactory->CreateBoolean(flag), *unitFactory);
}

}  // namespace PvxFileItemProvider
