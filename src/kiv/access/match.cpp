#include "kiv/access/match.h"

#include <string_view>
#include <utility>

#include "common/format_text.h"
#include "common/wildcard.h"
#include "kiv/access/const_data_accessor.h"
#include "kiv/access/error_codes.h"
#include "kiv/algorithms/compare.h"
#include "kiv/algorithms/equality.h"
#include "kiv/algorithms/utils.h"
#include "kiv/processors.h"
#include "kiv/visitors.h"

namespace Kiv {
namespace {

using View::Unit;

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/match", 0x41c8ab6e5f07d293};

constexpr char16_t ANY_RUN = u'%';
constexpr char16_t ANY_CHARACTER = u'_';

/// The value of a unit that a test can make no sense of in another kind.
template <KindIndex KIND>
const auto& RequireOperand(const Unit& unit, Common::ErrorLocation location) {
  const auto* value = AsKind<KIND>(unit);
  if (!value)
    throw ModuleError(ErrorCode::InvalidPattern, TEXT_WRONG_KIND_FOR_PATTERN, location);
  return *value;
}

bool AnyValuePattern(const Unit&, const Unit&) { return true; }
bool EqualValuePattern(const Unit& source, const Unit& value) { return Util::AreValuesEqual(source, value); }
bool NotPattern(const Unit& source, const Unit& value) { return !MatchUnit(source, value); }

bool OrPattern(const Unit& source, const Unit& value) {
  const View::ArrayValue* patterns = AsArray(value);
  return !patterns || patterns->IsEmpty() ||
         AnyOf(*patterns, [&](const Unit& pattern) { return MatchUnit(source, pattern); });
}

bool LessPattern(const Unit& source, const Unit& value) {
  return Util::SameValueType(source, value) && Util::CompareUnits(source, value) < 0;
}

bool LessEqualPattern(const Unit& source, const Unit& value) {
  return Util::SameValueType(source, value) && Util::CompareUnits(source, value) <= 0;
}

bool GreaterPattern(const Unit& source, const Unit& value) {
  return Util::SameValueType(source, value) && Util::CompareUnits(source, value) > 0;
}

bool GreaterEqualPattern(const Unit& source, const Unit& value) {
  return Util::SameValueType(source, value) && Util::CompareUnits(source, value) >= 0;
}

bool ValidateBetweenPattern(const Unit& source, const Unit& value) {
  const ConstDataAccessor bounds(&value);
  const Unit& to = *bounds.Child("To").GetUnit();
  const Unit& from = *bounds.Child("From").GetUnit();
  if (!Util::SameValueType(from, to))
    throw ModuleError(ErrorCode::InvalidPattern, TEXT_BOUNDS_DIFFER_IN_KIND,
                      SOURCE.At("ValidateBetweenPattern", __LINE__));
  return GreaterEqualPattern(source, from) && LessEqualPattern(source, to);
}

bool InPattern(const Unit& source, const Unit& value) { return ArrayContains(value, source); }
bool ValueInPattern(const Unit& source, const Unit& value) { return ArrayContainsValue(value, source); }
bool IncludedInArrayPattern(const Unit& source, const Unit& value) { return ArrayContains(source, value); }
bool ValueIncludedInArrayPattern(const Unit& source, const Unit& value) { return ArrayContainsValue(source, value); }

bool HasIntersectionPattern(const Unit& source, const Unit& value) {
  const auto& elements = RequireOperand<KIND_ARRAY>(source, SOURCE.At("HasIntersectionPattern", __LINE__));
  RequireOperand<KIND_ARRAY>(value, SOURCE.At("HasIntersectionPattern", __LINE__));
  return AnyOf(elements, [&](const Unit& element) { return ArrayContainsValue(value, element); });
}

bool DirectRelativePattern(const Unit& source, const Unit& value) {
  const auto& prefix = RequireOperand<KIND_OF<Common::String>>(value, SOURCE.At("DirectRelativePattern", __LINE__));
  const auto* text = AsValue<Common::String>(source);
  return text && text->Get().starts_with(prefix.Get());
}

bool ValidateLikePattern(const Unit& source, const Unit& value) {
  const auto& wildcard = RequireOperand<KIND_OF<Common::String>>(value, SOURCE.At("ValidateLikePattern", __LINE__));
  const auto matches = [&](const Unit& unit) {
    const auto* text = AsValue<Common::String>(unit);
    return text && Common::WildcardMatch(text->Get(), wildcard.Get(), ANY_RUN, ANY_CHARACTER);
  };
  return Util::IsSearchable(source) ? AnyOf(*AsArray(source), matches) : matches(source);
}

bool IsPattern(const Unit& source, const Unit& value) { return Util::HasTraitWithValue(source, "Is", value); }

bool PrimaryKeyPattern(const Unit& source, const Unit& value) {
  return Util::HasTraitWithValue(source, "PrimaryKey", value);
}

bool ForeignKeyPattern(const Unit& source, const Unit& value) {
  return Util::HasTraitWithValue(source, "ForeignKey", value);
}

bool SourcePattern(const Unit& source, const Unit& value) {
  return Util::HasTrait(value, "AnyValue") ? Util::HasTrait(source, "Source")
                                           : Util::HasTraitWithValue(source, "Source", value);
}

constexpr std::pair<std::string_view, PatternMatcher> PATTERNS[] = {
    {"AnyValue", AnyValuePattern},
    {"Between", ValidateBetweenPattern},
    {"DirectRelative", DirectRelativePattern},
    {"EqualValue", EqualValuePattern},
    {"ForeignKey", ForeignKeyPattern},
    {"Greater", GreaterPattern},
    {"GreaterEqual", GreaterEqualPattern},
    {"HasIntersection", HasIntersectionPattern},
    {"In", InPattern},
    {"IncludedInArray", IncludedInArrayPattern},
    {"Is", IsPattern},
    {"Less", LessPattern},
    {"LessEqual", LessEqualPattern},
    {"Like", ValidateLikePattern},
    {"Not", NotPattern},
    {"Or", OrPattern},
    {"PrimaryKey", PrimaryKeyPattern},
    {"Source", SourcePattern},
    {"ValueIn", ValueInPattern},
    {"ValueIncludedInArray", ValueIncludedInArrayPattern},
};

bool PassesTests(const Unit& source, const View::Traits& tests) {
  return AllOf(tests,
               [&](const View::Trait& test) { return GetPatternByName(test.GetName())(source, test.GetValue()); });
}

bool MatchProperties(const View::CompositeValue& source, const View::CompositeValue& pattern) {
  return AllOf(pattern, [&](const View::Property& wanted) {
    const View::Property* found = FindIn(source, wanted.GetName());
    return found && MatchUnit(found->GetUnit(), wanted.GetUnit());
  });
}

}  // namespace

PatternMatcher GetPatternByName(const Name& name) {
  const std::string_view wanted = name.GetText();
  for (const auto& [known, matcher] : PATTERNS) {
    if (known == wanted)
      return matcher;
  }
  throw ModuleError(ErrorCode::InvalidPattern,
                    Common::FormatText(Common::GetText(TEXT_UNKNOWN_PATTERN), name.GetText()),
                    SOURCE.At("GetPatternByName", __LINE__));
}

bool MatchUnit(const Unit& source, const Unit& pattern) {
  const bool hasTests = Util::HasTraits(pattern);
  if (!hasTests && Util::GetValueTypeIndex(pattern) == KIND_NIL)
    return true;
  if (!Util::SameValueType(source, pattern) || !PassesTests(source, pattern.GetTraits()))
    return false;
  if (const View::CompositeValue* properties = AsComposite(pattern))
    return MatchProperties(*AsComposite(source), *properties);
  return hasTests || Util::AreValuesEqual(source, pattern);
}

}  // namespace Kiv
