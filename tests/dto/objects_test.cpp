#include "dto/objects.h"

#include <gtest/gtest.h>

#include "tests/support/units.h"

namespace Vosk::Dto {
namespace {

template <typename Object>
void ExpectIdentityAndSharedDefault(const char16_t* typeName) {
  const Testing::Tree expected = Testing::Composite().With("Is", typeName);
  const Object first(Testing::Factory(), nullptr);
  const Object second(Testing::Factory(), nullptr);

  EXPECT_EQ(expected, first.Branch());
  EXPECT_NE(&first.Branch(), &second.Branch());

  EXPECT_EQ(expected, first.DefaultValue());
  EXPECT_EQ(&first.DefaultValue(), &second.DefaultValue());
  EXPECT_EQ(&first.DefaultValue(), &second.Kiv::BaseObject::DefaultValue());
}

TEST(BoundObjects, CarryTheirTypeNameAndShareOneDefaultPerClass) {
  ExpectIdentityAndSharedDefault<Action>(u"Vosk::Dto::Action");
  ExpectIdentityAndSharedDefault<SlicingConfiguration>(u"Vosk::Dto::SlicingConfiguration");
}

}  // namespace
}  // namespace Vosk::Dto
