#include "kiv/algorithms/print.h"

#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/support/units.h"

namespace Kiv::Util {
namespace {

using Testing::Array;
using Testing::Composite;
using Testing::Nil;
using Testing::Tree;

std::string Print(const Tree& tree, const std::string& indent, bool newline) {
  std::ostringstream stream;
  PrintUnit(tree, indent, stream, newline);
  return stream.str();
}

TEST(PrintUnit, ShowsEveryKind) {
  const std::pair<Tree, std::string> cases[] = {
      {Nil(), "(NIL)"},
      {true, "(b) = 1"},
      {static_cast<unsigned char>(200), "(h) = 200"},
      {static_cast<signed char>(-5), "(a) = -5"},
      {static_cast<unsigned short>(65535), "(t) = 65535"},
      {static_cast<short>(-2), "(s) = -2"},
      {4000000000U, "(j) = 4000000000"},
      {-3, "(i) = -3"},
      {std::numeric_limits<unsigned long long>::max(), "(y) = 18446744073709551615"},
      {-4LL, "(x) = -4"},
      {1e20, "(d) = 1e+20"},
      {Blob{1, 2}, "(Blob) Size = 2"},
      {Common::Guid("89abcdef-0001-00ab-0011-223344556677"), "(Common::Guid) = 89ABCDEF-0001-00AB-0011-223344556677"},
      {Common::String(u"\u00e9\0x", 3), "(Common::String) = \xc3\xa9"},
      {Common::Success, "(Common::Error) Code = 0 LineTag = 0"},
      {Array(), "(Array)"},
      {Composite(), "(Composite)"},
  };
  for (const auto& [unit, text] : cases)
    EXPECT_EQ(Print(unit, "", true), "Root " + text + "\n");
}

TEST(PrintUnit, PutsTraitsOnOneLineEachBeforeTheChildren) {
  const Tree tree =
      Composite({{"a", Tree(5).With("Is", u"X")}, {"b", Array({1, Nil()})}}).With("T", Composite({{"b", 1}}));
  EXPECT_EQ(Print(tree, "", true),
            "Root (Composite)\n"
            "  [T (Composite)    b (i) = 1  ]\n"
            "  a (i) = 5\n"
            "    [Is (Common::String) = X]\n"
            "  b (Array)\n"
            "    0 (i) = 1\n"
            "    1 (NIL)\n");
  EXPECT_EQ(Print(Array({1}).With("T"), ">", false), ">Root (Array)>  [T (NIL)]>  0 (i) = 1");
}

TEST(PrintUnit, ShowsTheCausesOfAnErrorBeforeItsTraits) {
  const Common::Error cause(17, {0x1F, "file", "Inner", 1});
  const Common::Error error = Common::WithCause({16, u"Outer", {0xAB, "file", "Outer", 2}}, cause);
  EXPECT_EQ(Print(Tree(error).With("T"), "", true),
            "Root (Common::Error) Code = 16 LineTag = ab Message = Outer\n"
            "  (SubError) Code = 17 LineTag = 1f\n"
            "  [T (NIL)]\n");
}

}  // namespace
}  // namespace Kiv::Util
