#pragma once

/// The means to describe the types that the library shares with the host.
///
/// Each header that domains.cpp includes describes one domain: a trait list for every type, and for some types a map of
/// field traits, ready to be put into a `Serialization::MetaInfo`. They are made at load and never change, so any
/// thread may read them.

#include <cstring>
#include <initializer_list>
#include <map>

#include "serialization/meta_info.h"

namespace Dto {

using Serialization::MetaInfoTrait;
using Serialization::TraitList;

constexpr MetaInfoTrait Flag(const char* name) { return {name, Serialization::NIL_VALUE, ""}; }
constexpr MetaInfoTrait Text(const char* name, const char* value) { return {name, Serialization::STRING_VALUE, value}; }

// These only tell the host something. In particular, nothing here hides a field that is marked as obscured.
inline constexpr MetaInfoTrait PRIMARY_KEY = Flag("PrimaryKey");
inline constexpr MetaInfoTrait PROTECTION_SCHEDULE = Flag("ProtectionSchedule");
inline constexpr MetaInfoTrait OBSCURED = Flag("Obscured");
inline constexpr MetaInfoTrait TEMPLATE_INSTANTIATION = Flag("TemplateInstantiation");
inline constexpr MetaInfoTrait CDP_AFFECTING = Flag("CDPAffecting");
inline constexpr MetaInfoTrait TASK_AFFECTING = Flag("TaskAffecting");

constexpr MetaInfoTrait TemplateSource(const char* source) { return Text("TemplateSource", source); }
constexpr MetaInfoTrait TemplateProhibitedExclusions(const char* characters) {
  return Text("TemplateProhibitedExclusions", characters);
}

/// The list of a type: the trait "Is" with its full name, a literal, and then any others.
TraitList Type(const char* fullName, std::initializer_list<MetaInfoTrait> others = {});

struct TextLess {
  bool operator()(const char* left, const char* right) const { return std::strcmp(left, right) < 0; }
};

/// Keyed by the field's name, and lists only the fields that have traits.
using FieldTraitMap = std::map<const char*, TraitList, TextLess>;

struct Field {
  const char* name;  ///< A literal.
  std::initializer_list<MetaInfoTrait> traits;
};

FieldTraitMap Fields(std::initializer_list<Field> fields);

}  // namespace Dto
