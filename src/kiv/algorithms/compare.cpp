/*
 * Orders two units and gives -1, 0 or 1. Values are compared first, and traits only when the
 * values tie. Values of one kind go to a plain comparison or, for arrays and composites, to a
 * walker whose callbacks compare the parts with `CompareUnits` and return true to end the walk.
 * Errors are ordered by code, then by their sub-errors, then by their arguments.
 */
#include "kiv/algorithms/compare.h"

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

#include "kiv/algorithms/binary_value_operation.h"
#include "kiv/algorithms/walks.h"

namespace Kiv::Util {
namespace {

/// Values without an order, as with a NaN, give 1.
template <typename T>
int Order(const T& left, const T& right) {
  const auto order = left <=> right;
  if (std::is_lt(order))
    return -1;
  return std::is_eq(order) ? 0 : 1;
}

int Order(const Common::Guid& left, const Common::Guid& right) {
  // Compares field by field as numbers, starting with `data1`, not by the bytes in memory. The
  // tuple holds references, so it must not outlive the GUIDs.
  const auto fields = [](const Common::Guid& guid) { return std::tie(guid.data1, guid.data2, guid.data3, guid.data4); };
  return Order(fields(left), fields(right));
}

// Lets `PerformValueCompare` treat errors like other plain values; overload resolution picks this
// over the template.
int Order(const Common::Error& left, const Common::Error& right) { return CompareErrors(left, right); }

/// A side that has something comes after one that has not.
int OrderByPresence(const void* left, const void* right) { return Order(left != nullptr, right != nullptr); }

struct PerformValueCompare {
  template <typename Left, typename Right>
  void Apply(const Left& left, const Right& right) {
    // Nothing is converted between kinds: the lower kind index comes first, so two numbers of
    // different kinds are unequal even if they stand for the same amount.
    if constexpr (Left::KIND != Right::KIND)
      result = Left::KIND < Right::KIND ? -1 : 1;
    else if constexpr (Left::KIND == KIND_NIL)
      result = 0;
    else if constexpr (Left::KIND == KIND_ARRAY)
      result = CompareArrays(left, right);
    else if constexpr (Left::KIND == KIND_COMPOSITE)
      result = CompareComposites(left, right);
    else
      result = Order(left.Get(), right.Get());
  }

  int result = 0;
};

// Stops at the first pair that differs, so [1, 3] against [1, 2] passes over the ones and ends
// with 1. An array that goes on after the other has ended comes later.
struct ArrayComparisonWalker final : ArrayElementsWalker {
  bool Pair(const View::Unit& left, const View::Unit& right) override { return Decide(CompareUnits(left, right)); }
  bool LeftOnly(const View::Unit&) override { return Decide(1); }
  bool RightOnly(const View::Unit&) override { return Decide(-1); }

  bool Decide(int order) {
    result = order;
    return order != 0;
  }

  int result = 0;
};

class CompositeComparisonWalker final : public CompositePropertyWalker {
 public:
  // Never ends the walk: a name that one side lacks outweighs it.
  bool Pair(const View::Property& left, const View::Property& right) override {
    if (result_ == 0)
      result_ = CompareUnits(left.GetUnit(), right.GetUnit());
    return false;
  }

  bool LeftOnly(const View::Property& left) override { return Record(leftOnlyName_, left); }
  bool RightOnly(const View::Property& right) override { return Record(rightOnlyName_, right); }

  bool HasEndedOnTheLeft() const { return !leftOnlyName_.empty(); }
  // The empty name sorts before any other, so a side with an extra name comes after a side without
  // one. For {a: 1, b: 1} against {a: 2} the pair gives -1, but "b" against "" gives 1, and that
  // is the result.
  int GetResult() const { return HasExtraName() ? Order(leftOnlyName_, rightOnlyName_) : result_; }

 private:
  bool HasExtraName() const { return !leftOnlyName_.empty() || !rightOnlyName_.empty(); }

  /// Only a side's first extra name counts, and the empty name is none.
  static bool Record(std::string_view& firstName, const View::Property& property) {
    // Returning true at the first name that is not empty ends the walk, so a later name cannot
    // overwrite it. An empty name lets the walk go on.
    firstName = property.GetName().GetText();
    return !firstName.empty();
  }

  int result_ = 0;
  std::string_view leftOnlyName_;
  std::string_view rightOnlyName_;
};

class TraitsComparisonWalker final : public UnitTraitsWalker {
 public:
  bool Pair(const View::Trait& left, const View::Trait& right) override {
    // Pairs count only until the first trait without a partner turns up. A difference found before
    // that ends the walk and stands, unlike in composites, where an extra name always prevails.
    if (left_.least || right_.least)
      return false;
    result_ = CompareUnits(left.GetValue(), right.GetValue());
    return result_ != 0;
  }

  bool LeftOnly(const View::Trait& left) override { return Record(left_, left); }
  bool RightOnly(const View::Trait& right) override { return Record(right_, right); }

  int GetResult() const {
    if (!left_.least && !right_.least)
      return result_;
    // With extras on one side only, that side comes after the other, whatever the traits hold.
    if (!left_.least || !right_.least)
      return OrderByPresence(left_.least, right_.least);
    const int order = Order(left_.least->GetName(), right_.least->GetName());
    return order != 0 ? order : CompareUnits(left_.least->GetValue(), right_.least->GetValue());
  }

 private:
  /// The traits of one side that have no partner.
  struct Unmatched {
    const View::Trait* least = nullptr;
    bool closed = false;  ///< The walk has passed the name of `least`.
  };

  bool Record(Unmatched& side, const View::Trait& trait) {
    // Keeps the least value under the first unmatched name, which requires the walk to give traits
    // of one name in a row. For t = 5, t = 3, u = 1 the candidate goes from 5 to 3, then `u`
    // closes the side and 3 stands.
    if (side.least && !side.closed)
      side.closed = trait.GetName() != side.least->GetName();
    if (!side.least || (!side.closed && UnitLess(trait.GetValue(), side.least->GetValue())))
      side.least = &trait;
    // Both sides must be closed before the walk may end: until then the open one may still get its
    // first unmatched trait or a lesser value.
    return left_.closed && right_.closed;
  }

  int result_ = 0;
  Unmatched left_;
  Unmatched right_;
};

/// By length, then by the bytes in memory rather than by the units.
int CompareWideArguments(Common::StringView left, Common::StringView right) {
  // The result depends on the byte order, hence the assertion. With the low byte first, U+0100 is
  // stored as 00 01 and "a" as 61 00, so U+0100 comes before "a" although its unit is larger. As
  // length goes first, "b" comes before "aa".
  static_assert(std::endian::native == std::endian::little);
  if (left.size() != right.size())
    return Order(left.size(), right.size());
  return Order(std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)), 0);
}

int CompareArgument(const Common::Error& left, const Common::Error& right, const char* name) {
  const char16_t* leftWide = left.GetWideStringArgument(name);
  const char16_t* rightWide = right.GetWideStringArgument(name);
  // The kind of an argument is found by trying each getter in turn: wide text, then narrow text,
  // then number. If only one side has wide text, that side comes after the other, whatever the
  // other holds.
  if (leftWide || rightWide)
    return leftWide && rightWide ? CompareWideArguments(leftWide, rightWide) : OrderByPresence(leftWide, rightWide);

  const char* leftText = left.GetStringArgument(name);
  const char* rightText = right.GetStringArgument(name);
  if (leftText || rightText)
    return leftText && rightText ? Order(std::strcmp(leftText, rightText), 0) : OrderByPresence(leftText, rightText);

  // Going by the difference puts a small negative number before a small positive one.
  const auto difference = static_cast<std::int64_t>(left.GetNumberArgument(name) - right.GetNumberArgument(name));
  // For -1 against 1 the difference is -2, so the result is -1.
  return Order(difference, std::int64_t{0});
}

int CompareArguments(const Common::Error& left, const Common::Error& right) {
  const char* leftNames = left.GetArgumentNames();
  const char* rightNames = right.GetArgumentNames();
  if (!leftNames || !rightNames)
    return OrderByPresence(leftNames, rightNames);

  for (;;) {
    const char* leftComma = std::strchr(leftNames, ',');
    const char* rightComma = std::strchr(rightNames, ',');
    // A name is read only if a comma follows it, so "a,b," holds two names and leaves an empty
    // rest. Against "a," the first names tie; then only the longer list has a comma left, and it
    // comes after.
    if (!leftComma || !rightComma)
      return OrderByPresence(leftComma, rightComma);

    // The getters take a terminated string, so the name is copied out of the list. The right name
    // is only compared and can stay a view.
    const std::string name(leftNames, leftComma);
    if (const int order = Order<std::string_view>(name, {rightNames, rightComma}))
      return order;
    if (const int order = CompareArgument(left, right, name.c_str()))
      return order;
    leftNames = leftComma + 1;
    rightNames = rightComma + 1;
  }
}

}  // namespace

int CompareUnits(const View::Unit& left, const View::Unit& right) {
  // More than a shortcut: a unit that holds a NaN equals itself here, while comparing it with a
  // copy gives 1.
  if (&left == &right)
    return 0;
  const int order = CompareValues(left, right);
  return order != 0 ? order : CompareTraits(left, right);
}

bool UnitLess(const View::Unit& left, const View::Unit& right) { return CompareUnits(left, right) < 0; }

int CompareValues(const View::Unit& left, const View::Unit& right) {
  PerformValueCompare operation;
  BinaryValueOperation::Run(operation, left, right);
  return operation.result;
}

int CompareTraits(const View::Unit& left, const View::Unit& right) {
  TraitsComparisonWalker walker;
  WalkTraits(left, right, walker);
  return walker.GetResult();
}

int CompareArrays(const View::ArrayValue& left, const View::ArrayValue& right) {
  // Size outweighs content, so [9] comes before [1, 2]. The walk below therefore meets only arrays
  // of equal length.
  if (const int order = Order(left.GetSize(), right.GetSize()))
    return order;
  ArrayComparisonWalker walker;
  WalkArrays(left, right, walker);
  return walker.result;
}

int CompareComposites(const View::CompositeValue& left, const View::CompositeValue& right) {
  CompositeComparisonWalker walker;
  WalkComposites(left, right, walker);
  // A name found only on the left stops the walk, possibly before the right side's extra names are
  // seen, so the first of those is fetched here. Without it, {a: 1} against {b: 1} would give 1 in
  // either order, as "a" or "b" would be held against an empty name.
  if (walker.HasEndedOnTheLeft())
    WalkRightOnly(left, right, walker);
  return walker.GetResult();
}

int CompareErrors(const Common::Error& left, const Common::Error& right) {
  // Also ends the recursion below: it goes no deeper than the first pair of sub-errors whose codes
  // differ or whose left one has not failed.
  if (!left.Failed() || left.GetCode() != right.GetCode())
    return Order(left.GetCode(), right.GetCode());
  // Sub-errors outweigh arguments: the arguments of the outer error count only when the whole
  // chain beneath it ties.
  const int order = CompareErrors(left.GetSubError(), right.GetSubError());
  return order != 0 ? order : CompareArguments(left, right);
}

}  // namespace Kiv::Util
