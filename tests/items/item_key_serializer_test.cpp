#include "items/item_key_serializer.h"

#include <gtest/gtest.h>

#include "tests/support/units.h"

namespace Vosk::Zmk {
namespace {

using Testing::Composite;
using Testing::Tree;

Tree Serialize(const ItemKey& key) { return SerializeItemKey(key, Testing::Factory()); }

Tree AsKey(const Tree& composite) { return composite.With("PrimaryKey").With("Is", u"Vosk::Zmk::ItemKey"); }

TEST(SerializeItemKey, WritesTheTypeWidenedAndTheLocalId) {
  EXPECT_EQ(Serialize({u"/caf\u00e9", "t\xc3\xa9"}),
            AsKey(Composite({{"ItemType", u"t\u00c3\u00a9"}, {"LocalID", u"/caf\u00e9"}})));
}

TEST(SerializeItemKey, WritesEachTagUnderItsGuidInUpperCaseAndKeepsTheLaterOfTwo) {
  EXPECT_EQ(Serialize({u"id", "type", "#word{first}#89abcdef-0001-00ab-0011-223344556677{\xc3\xa9}}}#other{last}"}),
            AsKey(Composite({{"ItemType", u"type"},
                             {"LocalID", u"id"},
                             {"89ABCDEF-0001-00AB-0011-223344556677", u"\u00c3\u00a9}"},
                             {"00000000-0000-0000-0000-000000000000", u"last"}})));
}

}  // namespace
}  // namespace Vosk::Zmk
