#include "addon/component_registry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/allocations.h"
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

/// Answers in turn from a script, and counts the questions.
class ChangingRegistry final : public ComponentRegistry {
 public:
  explicit ChangingRegistry(std::vector<Common::DynamicCaster*> answers) : answers_(std::move(answers)) {}

  Common::DynamicCaster* FindComponent(ComponentId) override { return answers_.at(asked++); }

  std::size_t asked = 0;

 private:
  std::vector<Common::DynamicCaster*> answers_;
};

TEST(GetComponent, ChoosesItsErrorByWhatTheRegistryAnswersWhenAskedAgain) {
  OneComponent host;
  Common::DynamicCaster* const foreign = host.FindComponent(PRESENT);
  const struct {
    Common::DynamicCaster* first;
    Common::DynamicCaster* second;
    Common::ErrorCode code;
  } cases[] = {{foreign, nullptr, 0xAC0002}, {nullptr, foreign, 0x17E0019}};
  for (const auto& [first, second, code] : cases) {
    ChangingRegistry registry({first, second});
    const Common::Error error = Testing::ErrorThrownBy([&] { GetComponent<Sample::Missing>(registry, PRESENT); });
    EXPECT_EQ(error.GetCode(), code);
    EXPECT_EQ(registry.asked, 2U);
  }
}

TEST(ComponentErrors, BecomeTheOutOfMemoryErrorWhicheverAllocationFails) {
  const std::string typeName = "N6Sample7MissingE";
  const std::function<Common::Error()> makers[] = {[] { return MakeNotFoundError(PRESENT); },
                                                   [&] { return MakeBadCastError(PRESENT, typeName); }};
  for (const auto& make : makers) {
    for (std::int64_t nth = 1;; ++nth) {
      const Testing::AllocationFault fault(nth);
      const Common::Error error = make();
      if (!fault.HasFired())
        break;
      EXPECT_EQ(error.GetCode(), 0xFFF2U) << nth;
    }
  }
}

}  // namespace
}  // namespace Core
