#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/idle_subscription.h"
#include "items/item_attribute_builder.h"
#include "items/item_type.h"
#include "items/read_only_item.h"
#include "kiv/unit_factory.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/recording_handler.h"

namespace Vosk::Zmk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RenamedItem final : public ReadOnlyItem {
 public:
  using ReadOnlyItem::ReadOnlyItem;

  Common::String GetUriName() const override { return u"renamed"; }
};

class LoggingBuilder final : public Pvx::ItemAttributeBuilder {
 public:
  LoggingBuilder(char name, std::string& log, Common::ErrorCode failure = 0)
      : name_(name), log_(log), failure_(failure) {}
  ~LoggingBuilder() override { log_ += {'~', name_}; }

  void Build(Kiv::Construction::Unit&) override {
    log_ += name_;
    Common::ThrowIfFailed(Testing::MakeError(failure_));
  }

 private:
  const char name_;
  std::string& log_;
  const Common::ErrorCode failure_;
};

TEST(ItemKey, IsEqualOnlyInAllThreeParts) {
  const ItemKey keys[] = {{},          {u"a", "t"},         {u"A", "t"}, {Common::String(u"a\0", 2), "t"},
                          {u"a", "u"}, {u"a", "t", "#g{v}"}};
  for (const ItemKey& left : keys) {
    for (const ItemKey& right : keys)
      EXPECT_EQ(ItemKey(left) == right, &left == &right);
  }
}

TEST(ItemType, ListsItselfOnceAmongItsParentsWhenItNests) {
  EXPECT_THAT(ItemType("dir", true, {"root"}, nullptr).GetParentTypeIds(), ElementsAre("root", "dir"));
  EXPECT_THAT(ItemType("dir", true, {"dir", "root"}, nullptr).GetParentTypeIds(), ElementsAre("dir", "root"));
  EXPECT_THAT(ItemType("dir", false, {"root"}, nullptr).GetParentTypeIds(), ElementsAre("root"));
}

TEST(ReadOnlyItem, ClonesToAPlainItemWithTheStoredUriNameAndTheSameAttributes) {
  const ItemKey key(u"/a/b", "file", "#g{v}");
  const std::vector<ItemKey> parents{{u"/a", "dir"}, {u"/other", "dir"}};
  auto item = std::make_unique<RenamedItem>(key, parents, ItemName(u"b"), Kiv::GetViewUnitFactory()->CreateComposite());
  const Kiv::View::Unit* attributes = item->GetAttributes().get();
  ASSERT_NE(attributes, nullptr);

  const std::unique_ptr<Item> clone = item->Clone();
  item.reset();
  EXPECT_EQ(clone->GetKey(), key);
  EXPECT_EQ(clone->GetUriName(), u"/a/b");
  EXPECT_EQ(clone->GetName(), ItemName(u"b"));
  EXPECT_EQ(clone->GetParents(), parents);
  EXPECT_EQ(clone->GetAttributes().get(), attributes);

  for (const char16_t* given : {u"given", u""})
    EXPECT_EQ(RenamedItem(key, given, parents, ItemName(u"b"), nullptr).Clone()->GetUriName(), given);
}

TEST(CompositeItemAttributeBuilder, BuildsInOrderUpToAFailureAndReleasesInOrder) {
  std::string log;
  {
    Pvx::CompositeItemAttributeBuilder composite;
    composite.Add(std::make_shared<LoggingBuilder>('a', log));
    composite.Add(nullptr);
    composite.Add(std::make_shared<LoggingBuilder>('b', log, 7));
    composite.Add(std::make_shared<LoggingBuilder>('c', log));
    const auto attributes = Kiv::GetViewUnitFactory()->CreateComposite();
    EXPECT_EQ(Testing::ErrorThrownBy([&] { composite.Build(*attributes); }).GetCode(), 7U);
  }
  EXPECT_EQ(log, "ab~a~b~c");
}

TEST(IdleSubscription, CompletesOnlyWhenCancelled) {
  Testing::ItemCollector consumer;
  Testing::RecordingHandler handler;
  const auto job = Pvx::IdleSubscription().GetUpdates(consumer, handler);
  EXPECT_FALSE(handler.IsCompleted());

  job->Cancel();
  EXPECT_THAT(Testing::CodesOf(handler.GetResult()), ElementsAre(0xF90002));
  EXPECT_THAT(consumer.items, IsEmpty());
}

}  // namespace
}  // namespace Vosk::Zmk
