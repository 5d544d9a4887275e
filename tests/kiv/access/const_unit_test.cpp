#include "kiv/access/const_unit.h"

#include <memory>

#include <gtest/gtest.h>

#include "kiv/access/const_data_accessor.h"
#include "tests/kiv/samples.h"
#include "tests/support/allocations.h"
#include "tests/support/units.h"

namespace Kiv {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::ExpectRaised;
using Testing::Tree;

ConstUnit HandleOf(const Tree& tree) { return ConstUnit(std::shared_ptr<const View::Unit>(tree.Copy())); }

void Set(MutableUnit place, const Tree& value) {
  auto unit = value.Copy();
  place.Set(unit);
}

Common::String ErrorOfReading(const ConstDataAccessor& accessor) {
  return ExpectRaised(ErrorCode::InvalidUnit, "const_data_accessor:EnsureUnitIsValid", [&] { accessor.GetUnit(); });
}

TEST(ConstUnit, EscapesNamesButNotFragments) {
  const ConstUnit root = HandleOf(Composite({{"a", Composite({{"b", 1}}).With("t", 2)}, {"a.b", 3}, {"^t", 4}}));
  const struct {
    ConstUnit handle;
    Common::String path;
    int value;
  } cases[] = {
      {root["a"]["b"], u".a.b", 1},     {root[".a.b"], u".a.b", 1},      {root[u"a.b"], u".a.b", 1},
      {root[u".a.b"][u""], u".a.b", 1}, {root[".a.b"][""], u".a.b.", 1}, {root[".a^t"], u".a^t", 2},
      {root["a.b"], u".a&d;b", 3},      {root["^t"], u".^t", 4},         {root[Name("^t")], u".&r;t", 4},
  };
  for (const auto& [handle, path, value] : cases) {
    EXPECT_EQ(handle.GetPath(), path);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(Tree(handle.Get()), value);
    EXPECT_EQ(handle.GetFactory(), GetViewUnitFactory());
  }
}

TEST(ConstUnit, NamesTheMissingPlaceWhenItIsRead) {
  for (const ConstUnit& root : {HandleOf(Composite()), HandleOf(1), ConstUnit(GetViewUnitFactory())}) {
    const ConstUnit child = root["Missing"];
    EXPECT_FALSE(child.IsValid());
    EXPECT_EQ(
        ExpectRaised<Common::Error>(ErrorCode::General, "const_unit:UnitMissingPropertyAccess", [&] { child.Get(); }),
        u"There is no unit at '.Missing'.");
  }
  EXPECT_EQ(MakeFailedToConvertError(u".a").GetCode(), ErrorCode::FailedToConvert);
  EXPECT_EQ(MakeFailedToConvertError(u".a").GetMessage(), u"Failed to convert unit at '.a'");
}

TEST(ConstUnit, ReadsAShortOptionWithoutAllocating) {
  const ConstUnit option = HandleOf(Composite({{"OnlyDir", true}}))["OnlyDir"];
  const Testing::AllocationCounter allocations;
  EXPECT_TRUE(option.IsValid());
  option.Get();
  EXPECT_EQ(allocations.GetCount(), 0);
}

TEST(MutableUnit, PutsACopyBelowTheRootAndTakesTheRootItself) {
  MutableUnit root;
  const ConstUnit reader = root["a"]["b"];
  EXPECT_EQ(root.Find(), nullptr);

  auto unit = Tree(1).Copy();
  root["a"]["b"].Set(unit);
  EXPECT_NE(unit, nullptr);
  EXPECT_EQ(Tree(*root.Get()), Composite({{"a", Composite({{"b", 1}})}}));
  EXPECT_EQ(Tree(reader.Get()), 1);

  const std::shared_ptr<Construction::Unit> ofTheOldTree = root[".a.b"].Find();
  const Construction::Unit* given = unit.get();
  root.Set(unit);
  EXPECT_EQ(unit, nullptr);
  EXPECT_EQ(&root.GetUnit(), given);
  EXPECT_FALSE(reader.IsValid());
  EXPECT_EQ(Tree(*ofTheOldTree), 1);
}

TEST(MutableUnit, KeepsItsTreeWhenMisused) {
  const Tree tree = Composite({{"a", Tree(1).With("t", 2)}});
  const MutableUnit root;
  Set(root, tree);

  std::unique_ptr<Construction::Unit> none;
  ExpectRaised(ErrorCode::NullArgument, "const_unit:Set", [&] { root["a"].Set(none); });
  ExpectRaised(ErrorCode::General, "path_utils:AdvanceAndUnescape", [&] { Set(root["a"][""], 3); });
  ExpectRaised<Common::Error>(ErrorCode::General, "const_unit:UnitMissingPropertyAccess", [&] { root[".a^t"].Find(); });
  EXPECT_EQ(Tree(root.GetUnit()), tree);
}

TEST(ConstDataAccessor, DescendsThroughMapsAndRemembersTheFirstMissingKey) {
  const Tree tree = Composite({{"map", Array({Composite({{"first", u"k"}, {"second", 5}})})}});
  const ConstDataAccessor root(&*tree);
  EXPECT_EQ(Tree(*root.Child("map").Child("k").GetUnit()), 5);
  EXPECT_EQ(ErrorOfReading(root.Child("a").Child("b")), u"There is no unit for the key 'a'. ");
}

TEST(ConstDataAccessor, ShowsItsOwnerInTheError) {
  const ConstDataAccessor accessor(nullptr, Tree(5).Copy());
  EXPECT_EQ(ErrorOfReading(accessor.Child("a")), u"There is no unit for the key ''. Unit: Root (i) = 5\n");
}

}  // namespace
}  // namespace Kiv
