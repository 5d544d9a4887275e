/*
 * Follows one real file from its listing to its protection. The test lists a folder with a single
 * file, looks for the protectors whose pattern matches the key of that item, and requires exactly
 * one. It then sends the item through a selection and a protection made by that protector, and
 * both must report success.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/agent.h"
#include "host/requests.h"
#include "kiv/access/match.h"
#include "tests/end_to_end/real_folder.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/units.h"

namespace Host {
namespace {

using Vosk::Zmk::ItemKey;

class HostSelection final : public Vosk::Pvx::Selection {
 public:
  // Completes the handler before returning, so there is no job left to hand out for cancelling.
  std::shared_ptr<Async::Job> Include(const ItemKey& key, const std::shared_ptr<const Kiv::View::Unit>&,
                                      Async::ActionHandler& handler) override {
    keys.push_back(key);
    handler.Completed(Common::Success);
    return nullptr;
  }

  MOCK_METHOD(std::shared_ptr<Async::Job>, Exclude, (const ItemKey&, Async::ActionHandler&), (override));
  MOCK_METHOD(bool, Contains, (const ItemKey&), (const, override));

  std::vector<ItemKey> keys;
};

TEST(Protection, OfAListedItemGoesThroughTheOneProtectorWhosePatternItMatches) {
  const Testing::RealFolder folder(1);
  Agent agent;
  std::unique_ptr<Vosk::Zmk::Item> item;
  ASSERT_EQ(List(agent.GetFileProvider(), folder.GetKey(), nullptr, [&](auto listed) { item = std::move(listed); }),
            Common::Success);
  const ItemKey key = item->GetKey();
  // Patterns are matched against a unit and not against an `ItemKey`, so the key is rebuilt as a
  // composite with the two fields `ItemType` and `LocalID`.
  const auto keyForm =
      Testing::Composite({{"ItemType", Common::WidenBytes(key.GetType())}, {"LocalID", key.GetLocalID()}});

  std::vector<Vosk::Pvx::Protector*> matching;
  for (const auto& addon : agent.GetAddons()) {
    Vosk::Pvx::Protector* protector = agent.GetProtector(*addon);
    // Add-ons that give no protector are skipped.
    if (protector && Kiv::MatchUnit(*keyForm, *protector->GetItemTypePattern()))
      matching.push_back(protector);
  }
  // Must stop the test on failure, since the lines below use the first element.
  ASSERT_EQ(matching.size(), 1U);
  EXPECT_EQ(Common::Guid::ToString(matching[0]->GetId()), "B0BEDDC0-ED55-4B82-8016-31CCD8319A17");

  // The selection made next works on this object, so it is declared first and destroyed last.
  HostSelection selected;
  const auto selection = matching[0]->CreateSelection(selected);
  EXPECT_EQ(Await([&](auto& handler) { return selection->Include(key, item->GetAttributes(), handler); }),
            Common::Success);
  EXPECT_THAT(selected.keys, testing::ElementsAre(key));

  const auto protection = matching[0]->CreateProtection();
  EXPECT_EQ(Await([&](auto& handler) { return protection->Protect(key, item->GetAttributes(), handler); }),
            Common::Success);
}

}  // namespace
}  // namespace Host
