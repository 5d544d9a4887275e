#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "kiv/access/path_utils.h"
#include "kiv/algorithms/compare.h"
#include "kiv/memory/in_memory_unit_factory.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Kiv::Util {
namespace {

using Testing::Factory;
using Testing::Tree;

constexpr int ROUNDS = 2000;
constexpr unsigned DEPTH = 3;

/// Draws from few names and values, so that trees often agree a long way down. Leaves out NaN, which equals nothing.
class Generator {
 public:
  unsigned Below(unsigned limit) { return static_cast<unsigned>(random_() % limit); }

  Name MakeName() {
    constexpr const char* NAMES[] = {"a", "b", "0", "a.b", "^", "&", "\xc3\xa9"};
    return Name(std::string(NAMES[Below(std::size(NAMES))]));
  }

  Tree MakeTree(unsigned depth) {
    Tree tree = MakeValue(depth);
    while (depth > 0 && Below(4) == 0)
      AddTrait(*tree, MakeName(), MakeTree(depth - 1).Copy(), Factory());
    return tree;
  }

  Tree MakeComposite(unsigned depth) {
    Tree composite = Testing::Composite();
    for (unsigned count = Below(4); count > 0; --count) {
      const Name name = MakeName();
      AddProperty(*composite, name, MakeTree(depth - 1), Factory());
    }
    return composite;
  }

 private:
  Tree MakeValue(unsigned depth) {
    const unsigned shape = depth == 0 ? 0 : Below(3);
    if (shape == 0)
      return MakeLeaf();
    if (shape == 1)
      return MakeComposite(depth);
    Tree array = Testing::Array();
    for (unsigned count = Below(3); count > 0; --count)
      AddUnitToArray(*array, MakeTree(depth - 1).Copy());
    return array;
  }

  Tree MakeLeaf() {
    const auto small = static_cast<unsigned char>(Below(2));
    Common::Guid guid;
    guid.data2 = small;
    const Tree leaves[] = {Testing::Nil(),
                           small != 0,
                           small,
                           static_cast<signed char>(-small),
                           static_cast<unsigned short>(small),
                           static_cast<short>(-small),
                           small + 0U,
                           -small,
                           small + 0ULL,
                           0LL - small,
                           small + 0.5,
                           Blob(small),
                           guid,
                           Common::String(small, u'x'),
                           Testing::MakeError(small)};
    return leaves[Below(std::size(leaves))];
  }

  std::mt19937 random_{20240611};
};

TEST(RandomTrees, KeepTheLawsOfCopyOrderAndPath) {
  Generator generator;
  int placed = 0;
  for (int round = 0; round < ROUNDS && !HasFailure(); ++round) {
    const Tree tree = generator.MakeTree(DEPTH);
    const Tree other = generator.MakeTree(DEPTH);
    SCOPED_TRACE(round);

    const Tree copy = CopyUnit(tree, DefaultUnitFactory());
    EXPECT_EQ(copy, tree);
    EXPECT_EQ(CompareUnits(copy, tree), 0);

    EXPECT_EQ(CompareUnits(tree, other), -CompareUnits(other, tree));
    EXPECT_EQ(CompareUnits(tree, other) == 0, tree == other);

    Common::String path;
    for (unsigned steps = 1 + generator.Below(DEPTH); steps > 0; --steps)
      path = MakeChildPath(path, generator.MakeName());
    const Tree before = generator.MakeComposite(DEPTH);
    const std::shared_ptr<Construction::Unit> root = before.Copy();
    if (Testing::ErrorThrownBy([&] { return PutUnitInLocation(root, tree, path, Factory()); }).Failed()) {
      EXPECT_EQ(Tree(*root), before);
    } else {
      const View::Unit* found = FindConstUnitByPath(path, root.get());
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(Tree(*found), tree);
      ++placed;
    }
  }
  EXPECT_GT(placed, ROUNDS / 2);
}

}  // namespace
}  // namespace Kiv::Util
