#include "dto/describe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dto/item_key.h"
#include "dto/plan.h"
#include "dto/scripts.h"
#include "host/library.h"
#include "serialization/kiv_serializer.h"
#include "tests/support/allocations.h"
#include "tests/support/units.h"

namespace Dto {
namespace {

using testing::ElementsAre;

std::vector<std::string> Show(const TraitList& traits) {
  std::vector<std::string> rows;
  for (const auto& [name, valueKind, value] : *traits)
    rows.push_back(std::string(name) + " " + valueKind + " '" + value + "'");
  return rows;
}

TEST(Descriptions, ATypeListStartsWithTheFullName) {
  EXPECT_THAT(Show(Scripts::SCRIPT), ElementsAre("Is StringValue 'Core::Scripts::Dto::Script'"));
  EXPECT_THAT(Show(ItemKey::ITEM_KEY), ElementsAre("Is StringValue 'Vosk::Zmk::ItemKey'", "PrimaryKey NilValue ''"));
}

TEST(Descriptions, AFieldIsFoundByItsExactTextAndHasItsOwnList) {
  const std::string name = "LocationUri";
  EXPECT_THAT(Show(Plan::STAGE_FIELDS.at(name.c_str())),
              ElementsAre("CDPAffecting NilValue ''", "TemplateInstantiation NilValue ''",
                          R"(TemplateProhibitedExclusions StringValue '\/:')"));
  EXPECT_FALSE(Plan::STAGE_FIELDS.contains("locationUri"));
  EXPECT_NE(Plan::STAGE_FIELDS.at("Configuration"), Plan::STAGE_FIELDS.at("ValidationOptions"));
}

TEST(Descriptions, BecomeTheTraitsOfSerializedUnits) {
  Serialization::MetaInfo plan("Root");
  plan.primaryTraits = Plan::PROTECTION_PLAN;
  Serialization::MetaInfo id("ID");
  id.primaryTraits = Plan::PROTECTION_PLAN_FIELDS.at("ID");

  std::unique_ptr<Kiv::Construction::Unit> unit;
  Serialization::CreateKIVSerializer(Testing::Factory(), &unit)
      ->BeginObject(plan)
      .SerializeInt32(id, 7)
      .EndObject(plan);

  EXPECT_EQ(Testing::Composite({{"ID", Testing::Tree(7).With("PrimaryKey")}}).With("Is", u"Vosk::Dto::ProtectionPlan"),
            *unit);
}

// Nothing in the library refers to the descriptions, so a change to the build could drop them unnoticed.
TEST(Descriptions, AreMadeWhenTheLibraryLoadsAndReleasedWhenItUnloads) {
  constexpr int DESCRIBED_TYPES = 265;
  constexpr int BLOCKS_PER_TYPE = 2;
  static_cast<void>(Host::Library());  // What the host keeps after its first load is not the library's.

  const Testing::AllocationCounter allocations;
  {
    const Host::Library library;
    EXPECT_GE(allocations.GetBalance(), DESCRIBED_TYPES * BLOCKS_PER_TYPE);
  }
  EXPECT_EQ(allocations.GetBalance(), 0);
}

}  // namespace
}  // namespace Dto
