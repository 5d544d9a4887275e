#include "kiv/algorithms/utils.h"

#include <utility>

#include "common/format_text.h"
#include "kiv/algorithms/copy.h"
#include "kiv/algorithms/equality.h"
#include "kiv/error_codes.h"
#include "kiv/processors.h"
#include "kiv/types_mismatch.h"
#include "kiv/value_getter.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/utils", 0x93b7e25a40d1c86f};

[[noreturn]] void ThrowAbout(const Name& name, Common::ErrorCode code, Common::TextId text,
                             Common::ErrorLocation location) {
  throw ModuleError(code, Common::FormatText(Common::GetText(text), name.GetText()), location);
}

bool ContainsEqual(const View::Unit& array, const View::Unit& item,
                   bool (*areEqual)(const View::Unit&, const View::Unit&)) {
  const View::ArrayValue* elements = AsArray(array);
  return elements && AnyOf(*elements, [&](const View::Unit& element) { return areEqual(item, element); });
}

const View::Unit* FindUnitIn(const View::CompositeValue& composite, const Name& name) {
  const View::Property* property = FindIn(composite, name);
  return property ? &property->GetUnit() : nullptr;
}

bool IsEntryOf(const View::CompositeValue& entry, const Name& key) {
  const Common::String noKey;
  const View::Unit* first = FindUnitIn(entry, "first");
  return first && Name(Util::GetValueOr(*first, noKey)) == key;
}

}  // namespace

namespace Util {

bool HasTraits(const View::Unit& unit) {
  ItemResolver<const View::Trait> first;
  unit.GetTraits().ForEach(first);
  return first.result != nullptr;
}

bool HasTrait(const View::Unit& unit, const Name& name) {
  ItemResolver<const View::Trait> first;
  unit.GetTraits().ForEach(name, first);
  return first.result != nullptr;
}

bool HasTraitWithValue(const View::Unit& unit, const Name& name, const View::Unit& value) {
  return AnyOf(unit.GetTraits(), name,
               [&](const View::Trait& trait) { return AreValuesEqual(trait.GetValue(), value); });
}

void AddTrait(Construction::Unit& unit, const Name& name, std::unique_ptr<Construction::Unit>& value,
              Construction::UnitFactory& factory) {
  auto taken = std::move(value);
  auto trait = factory.CreateTrait(name, taken);
  unit.GetTraits().Add(trait);
}

void AddFlagTrait(Construction::Unit& unit, const Name& name, Construction::UnitFactory& factory) {
  AddTrait(unit, name, factory.CreateNil(), factory);
}

const View::Unit& GetUniqueTraitByName(const View::Unit& unit, const Name& name) {
  const View::Unit* value = nullptr;
  ForEach(unit.GetTraits(), name, [&](const View::Trait& trait) {
    if (value)
      ThrowAbout(name, ErrorCode::TraitNotUnique, TEXT_TRAIT_NOT_UNIQUE, SOURCE.At("Process", __LINE__));
    value = &trait.GetValue();
  });
  if (!value)
    ThrowAbout(name, ErrorCode::TraitNotFound, TEXT_TRAIT_NOT_FOUND, SOURCE.At("GetUniqueTraitByName", __LINE__));
  return *value;
}

void AddProperty(Construction::Unit& unit, std::unique_ptr<Construction::Property>& property) {
  auto taken = std::move(property);
  RequireKind<KIND_COMPOSITE>(unit).Set(taken);
}

void AddProperty(Construction::Unit& unit, const Name& name, std::unique_ptr<Construction::Unit>& value,
                 Construction::UnitFactory& factory) {
  auto taken = std::move(value);
  auto property = factory.CreateProperty(name, taken);
  AddProperty(unit, property);
}

void AddProperty(Construction::Unit& unit, const Name& name, const View::Unit& value,
                 Construction::UnitFactory& factory) {
  AddProperty(unit, name, CopyUnit(value, factory), factory);
}

void DeleteProperty(Construction::Unit& unit, const Name& name) { RequireKind<KIND_COMPOSITE>(unit).Remove(name); }

bool HasProperty(const View::Unit& unit, const Name& name) { return FindConstProperty(unit, name) != nullptr; }

const View::Property* FindConstProperty(const View::Unit& unit, const Name& name) {
  return FindIn(RequireKind<KIND_COMPOSITE>(unit), name);
}

const View::Property* FindConstProperty(const View::CompositeValue& composite, const Name& name) {
  return FindIn(composite, name);
}

Construction::Property* FindProperty(Construction::Unit& unit, const Name& name) {
  return FindIn(RequireKind<KIND_COMPOSITE>(unit), name);
}

Construction::Property* CheckPropertyValidity(Construction::Property* property, const Name& name) {
  if (!property)
    ThrowAbout(name, ErrorCode::PropertyNotFound, TEXT_PROPERTY_NOT_FOUND,
               SOURCE.At("CheckPropertyValidity", __LINE__));
  return property;
}

Construction::Property* GetProperty(Construction::Unit& unit, const Name& name) {
  return CheckPropertyValidity(FindProperty(unit, name), name);
}

bool SameValueType(const View::Unit& left, const View::Unit& right) {
  return GetValueTypeIndex(left) == GetValueTypeIndex(right);
}

bool IsArray(const View::Unit& unit) { return GetValueTypeIndex(unit) == KIND_ARRAY; }
bool IsComposite(const View::Unit& unit) { return GetValueTypeIndex(unit) == KIND_COMPOSITE; }
bool IsSearchable(const View::Unit& unit) { return IsArray(unit) && HasTrait(unit, "Searchable"); }

}  // namespace Util

void AddUnitToArray(Construction::Unit& array, std::unique_ptr<Construction::Unit>& element) {
  auto taken = std::move(element);
  if (Construction::ArrayValue* elements = AsArray(array))
    elements->PushBack(taken);
}

const View::Unit* GetArrayElement(const View::Unit& array, std::uint64_t index) {
  const View::ArrayValue* elements = AsArray(array);
  return elements ? ElementAt(*elements, index) : nullptr;
}

Construction::Unit* GetArrayElement(Construction::Unit& array, std::uint64_t index) {
  Construction::ArrayValue* elements = AsArray(array);
  return elements ? ElementAt(*elements, index) : nullptr;
}

std::uint64_t GetArraySize(const View::Unit& array) {
  const View::ArrayValue* elements = AsArray(array);
  return elements ? elements->GetSize() : 0;
}

bool ArrayContains(const View::Unit& array, const View::Unit& item) {
  return ContainsEqual(array, item, Util::AreUnitsEqual);
}

bool ArrayContainsValue(const View::Unit& array, const View::Unit& item) {
  return ContainsEqual(array, item, Util::AreValuesEqual);
}

void ForEachArrayElement(const View::Unit& array, ItemProcessor<const View::Unit>& processor) {
  View::ForEachArrayElementVisitor visitor(processor);
  array.Accept(visitor);
}

const View::Unit* FindMapElement(const View::Unit* map, const Name& key) {
  if (!map)
    return nullptr;
  if (const View::CompositeValue* composite = AsComposite(*map))
    return FindUnitIn(*composite, key);

  const View::Unit* value = nullptr;
  if (const View::ArrayValue* entries = AsArray(*map)) {
    ForEach(*entries, [&](const View::Unit& element) {
      const View::CompositeValue* entry = AsComposite(element);
      if (!entry || !IsEntryOf(*entry, key))
        return false;
      value = FindUnitIn(*entry, "second");
      return true;
    });
  }
  return value;
}

}  // namespace Kiv
