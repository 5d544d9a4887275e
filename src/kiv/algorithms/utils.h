#pragma once

/// Everyday work with the traits, properties and elements of a unit. What takes an owning pointer leaves it empty
/// whatever happens, and a call that fails leaves the unit as it was.

#include <cstdint>
#include <memory>

#include "kiv/unit_factory.h"

namespace Kiv {
namespace Util {

bool HasTraits(const View::Unit& unit);
bool HasTrait(const View::Unit& unit, const Name& name);

/// The traits of the two values do not count.
bool HasTraitWithValue(const View::Unit& unit, const Name& name, const View::Unit& value);

/// Does nothing more when the unit has an equal trait; those of the name with other values stay.
void AddTrait(Construction::Unit& unit, const Name& name, std::unique_ptr<Construction::Unit>& value,
              Construction::UnitFactory& factory);

inline void AddTrait(Construction::Unit& unit, const Name& name, std::unique_ptr<Construction::Unit>&& value,
                     Construction::UnitFactory& factory) {
  AddTrait(unit, name, value, factory);
}

/// A trait whose value is nil.
void AddFlagTrait(Construction::Unit& unit, const Name& name, Construction::UnitFactory& factory);

/// The value of the only trait of the name. Raises `TraitNotFound` or `TraitNotUnique`.
const View::Unit& GetUniqueTraitByName(const View::Unit& unit, const Name& name);

// The functions on properties raise `TypeMismatch`, as a plain `Common::Error`, for a unit that is no composite.

/// Each form replaces a property of the same name.
void AddProperty(Construction::Unit& unit, std::unique_ptr<Construction::Property>& property);
void AddProperty(Construction::Unit& unit, const Name& name, std::unique_ptr<Construction::Unit>& value,
                 Construction::UnitFactory& factory);

inline void AddProperty(Construction::Unit& unit, const Name& name, std::unique_ptr<Construction::Unit>&& value,
                        Construction::UnitFactory& factory) {
  AddProperty(unit, name, value, factory);
}

/// Adds a deep copy of `value`.
void AddProperty(Construction::Unit& unit, const Name& name, const View::Unit& value,
                 Construction::UnitFactory& factory);

/// Does nothing when there is no such property.
void DeleteProperty(Construction::Unit& unit, const Name& name);

bool HasProperty(const View::Unit& unit, const Name& name);

/// Null when there is no such property.
const View::Property* FindConstProperty(const View::Unit& unit, const Name& name);
const View::Property* FindConstProperty(const View::CompositeValue& composite, const Name& name);
Construction::Property* FindProperty(Construction::Unit& unit, const Name& name);

/// These two raise `PropertyNotFound` rather than return null.
Construction::Property* CheckPropertyValidity(Construction::Property* property, const Name& name);
Construction::Property* GetProperty(Construction::Unit& unit, const Name& name);

bool SameValueType(const View::Unit& left, const View::Unit& right);
bool IsArray(const View::Unit& unit);
bool IsComposite(const View::Unit& unit);

/// Whether it is an array with the trait "Searchable".
bool IsSearchable(const View::Unit& unit);

}  // namespace Util

/// Appends the element; deletes it when `array` is no array.
void AddUnitToArray(Construction::Unit& array, std::unique_ptr<Construction::Unit>& element);

inline void AddUnitToArray(Construction::Unit& array, std::unique_ptr<Construction::Unit>&& element) {
  AddUnitToArray(array, element);
}

/// Null when `array` is no array. Raises `IndexOutOfRange` when it is one without such an element.
const View::Unit* GetArrayElement(const View::Unit& array, std::uint64_t index);
Construction::Unit* GetArrayElement(Construction::Unit& array, std::uint64_t index);

/// These three take a unit that is no array for an empty one.
std::uint64_t GetArraySize(const View::Unit& array);
bool ArrayContains(const View::Unit& array, const View::Unit& item);
bool ArrayContainsValue(const View::Unit& array, const View::Unit& item);

/// Raises `TypeMismatch`, as a plain `Common::Error`, when `array` is no array.
void ForEachArrayElement(const View::Unit& array, ItemProcessor<const View::Unit>& processor);

/// The value of a key in a map, which is a composite or an array of composites with the key in "first" and the value in
/// "second". There the first entry of a key counts, and a key that is no string is the empty one.
/// Null when there is no such value, or `map` is null or no map.
const View::Unit* FindMapElement(const View::Unit* map, const Name& key);

}  // namespace Kiv
