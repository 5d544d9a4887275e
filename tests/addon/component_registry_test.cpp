#include "addon/component_registry.h"

#include <gtest/gtest.h>

#include "tests/support/errors.h"

namespace Sample {

struct Offered {};
struct Missing {};

}  // namespace Sample

namespace Core {
namespace {

constexpr ComponentId PRESENT = 298;

class OneComponent final : public ComponentRegistry, public Sample::Offered, Common::DynamicCasterImpl {
 public:
  OneComponent() { AddInterface<Sample::Offered>(this); }

  Common::DynamicCaster* FindComponent(ComponentId id) override { return id == PRESENT ? this : nullptr; }
};

TEST(GetComponent, FindsTheInterfaceOrSaysWhatIsMissing) {
  OneComponent registry;
  EXPECT_EQ(&GetComponent<Sample::Offered>(registry, PRESENT), &registry);

  const Common::Error absent = Testing::ErrorThrownBy([&] { GetComponent<Sample::Offered>(registry, 317); });
  EXPECT_EQ(absent.GetCode(), 0xAC0002U);
  EXPECT_EQ(absent.GetMessage(), u"Component '<unknown component>' is not available.");
  EXPECT_EQ(absent.GetLocation().line, 48U);

  const Common::Error other = Testing::ErrorThrownBy([&] { GetComponent<Sample::Missing>(registry, PRESENT); });
  EXPECT_EQ(other.GetCode(), 0x17E0019U);
  EXPECT_EQ(other.GetMessage(),
            u"Component 'Kiv::UnitFactoryProvider' does not offer the interface 'N6Sample7MissingE'.");
  EXPECT_EQ(other.GetLocation().line, 56U);
}

}  // namespace
}  // namespace Core
