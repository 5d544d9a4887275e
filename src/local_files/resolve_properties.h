#pragma once

/// The properties of type descriptions and item attributes by which the host resolves items.

#include <string>
#include <vector>

#include "common/string.h"
#include "kiv/unit_factory.h"

namespace PvxFileItemProvider {

inline constexpr char ALTERNATIVE_NAMES[] = "AlternativeNames";
inline constexpr char CASE_SENSITIVE_RESOLVE_FLAG[] = "CaseSensitiveResolveFlag";
inline constexpr char HUMAN_PATH_REFS[] = "HumanPathRefs";
inline constexpr char RESOLVE_ROOTS[] = "ResolveRoots";

// The rest of the host's vocabulary, which local items do not use.
inline constexpr char FIXED_HUMAN_ROOT[] = "FixedHumanRoot";
inline constexpr char FIXED_RESOLVE_ROOTS[] = "FixedResolveRoots";
inline constexpr char HUMAN_DESCRIPTION_VIA_ROOT[] = "HumanDescriptionViaRoot";
inline constexpr char HUMAN_MATCH_BY_DISPLAY_NAME[] = "HumanMatchByDisplayName";
inline constexpr char HUMAN_PROTOCOLS[] = "HumanProtocols";
inline constexpr char HUMAN_RESPONSIBILITY_LAYER[] = "HumanResponsibiliyLayer";  // Spelled as the host spells it.
inline constexpr char HUMAN_ROUTE_TYPE[] = "HumanRouteType";
inline constexpr char RESOLVE_EXPERT[] = "ResolveExpert";
inline constexpr char RESOLVE_SHADOW_LAYER[] = "ResolveShadowLayer";

// Each setter replaces its property in a composite. A list becomes an array of strings.

/// For the description of a type.
void SetAlternativeNames(Kiv::Construction::Unit& unit, const std::vector<Common::String>& names,
                         Kiv::Construction::UnitFactory* unitFactory);

/// The same for the attributes of an item.
void SetAlternativeNamesProperty(Kiv::Construction::Unit& unit, const std::vector<Common::String>& names,
                                 Kiv::Construction::UnitFactory* unitFactory);

void SetHumanPathRefs(Kiv::Construction::Unit& unit, const std::vector<Common::String>& attributeNames,
                      Kiv::Construction::UnitFactory* unitFactory);
void SetResolveRoots(Kiv::Construction::Unit& unit, const std::vector<std::string>& typeIds,
                     Kiv::Construction::UnitFactory* unitFactory);
void SetCaseSensitiveResolveFlag(Kiv::Construction::Unit& unit, bool flag, Kiv::Construction::UnitFactory* unitFactory);

}  // namespace PvxFileItemProvider
