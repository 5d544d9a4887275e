#include "items/one_item_provider.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "async/immediate_result.h"
#include "items/read_only_item.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/manual_action.h"
#include "tests/support/recording_handler.h"

namespace Vosk::Pvx {
namespace {

using OneItemProviderStrategy::Generic;
using Testing::CodesOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ManualAction;
using Zmk::ItemKey;

constexpr Common::ErrorCode JOB_FAILED = 0xF90004;

/// Leaves the completion to an action, and the passing of the item to the test.
class ScriptedContent final : public OneItemProvider::ContentProvider {
 public:
  ScriptedContent(Async::Action& action, Zmk::ItemConsumer*& consumer) : action_(action), consumer_(consumer) {}

  std::shared_ptr<Async::Job> GetItemTypes(Zmk::ItemTypeConsumer&, Async::ActionHandler& handler) override {
    return action_.Perform(handler);
  }

  std::shared_ptr<Async::Job> GetItem(Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) override {
    consumer_ = &consumer;
    return action_.Perform(handler);
  }

 private:
  Async::Action& action_;
  Zmk::ItemConsumer*& consumer_;
};

class FailingStrategy final : public Generic {
 public:
  Common::Error GetItem(const Zmk::Item&, const ItemKey&, Zmk::ItemConsumer&) const override {
    return Testing::MakeError(7);
  }

  Common::Error GetChildren(const Zmk::Item&, const ItemKey&, Zmk::ItemConsumer&) const override {
    throw Testing::MakeError(8);
  }
};

class OneItem : public testing::Test {
 protected:
  std::unique_ptr<Zmk::Item> MakeItem() const {
    return std::make_unique<Zmk::ReadOnlyItem>(key, u"uri", std::vector{stepParent, parent}, Zmk::ItemName(u"name"),
                                               nullptr);
  }

  OneItemProvider MakeImmediate(std::unique_ptr<Generic> strategy = std::make_unique<Generic>()) const {
    return {std::make_unique<OneItemContentProvider::Immediate>(MakeItem(), type), std::move(strategy)};
  }

  OneItemProvider MakeScripted(Async::Action& fetch) {
    return {std::make_unique<ScriptedContent>(fetch, bridge), std::make_unique<Generic>()};
  }

  const ItemKey key{u"the one item", "type"};
  const ItemKey parent{u"the item's parent", "type"};
  const ItemKey stepParent{u"another parent", "type"};
  const std::shared_ptr<Zmk::ItemType> type =
      std::make_shared<Zmk::ItemType>("type", false, std::vector<std::string>(), nullptr);
  Zmk::ItemConsumer* bridge = nullptr;
  Testing::ItemCollector consumer{1};
  Testing::RecordingHandler handler;
};

TEST_F(OneItem, AnswersAtOnceWithTheItemOrWithNothing) {
  enum Request { ITEM, ITEM_SUBSCRIBED, CHILD, CHILDREN, CHILDREN_SUBSCRIBED };
  const struct {
    Request request;
    ItemKey key;
    Common::String name;
    bool found;
  } cases[] = {
      {ITEM, key, {}, true},
      {ITEM, parent, {}, false},
      {ITEM, {key.GetLocalID(), "type", "#tag{}"}, {}, false},
      {ITEM_SUBSCRIBED, key, {}, true},
      {ITEM_SUBSCRIBED, parent, {}, false},
      {CHILD, parent, u"uri", true},
      {CHILD, parent, u"URI", false},
      {CHILD, parent, u"name", false},
      {CHILD, key, u"uri", false},
      {CHILDREN, parent, {}, true},
      {CHILDREN, stepParent, {}, true},
      {CHILDREN, key, {}, false},
      {CHILDREN_SUBSCRIBED, parent, {}, true},
      {CHILDREN_SUBSCRIBED, key, {}, false},
  };
  OneItemProvider provider = MakeImmediate();
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Testing::ItemCollector found(1);
    Testing::RecordingHandler done;
    std::unique_ptr<Zmk::ItemUpdateSubscription> subscription;
    switch (row.request) {
      case ITEM:
        provider.GetItem(row.key, nullptr, found, done);
        break;
      case ITEM_SUBSCRIBED:
        provider.GetItemWithSubscription(row.key, nullptr, found, subscription, done);
        EXPECT_NE(subscription, nullptr);
        break;
      case CHILD:
        provider.FindChild(row.key, Zmk::ItemName(row.name), nullptr, found, done);
        break;
      case CHILDREN:
        provider.GetChildren(row.key, nullptr, found, done);
        break;
      case CHILDREN_SUBSCRIBED:
        provider.GetChildrenWithSubscription(row.key, nullptr, found, subscription, done);
        EXPECT_NE(subscription, nullptr);
        break;
    }
    EXPECT_EQ(done.GetResult(), Common::Success);
    EXPECT_EQ(found.GetKeys(), std::vector(row.found ? 1 : 0, key));
  }
}

TEST_F(OneItem, OffersItsTypeWithoutAJob) {
  Testing::ItemTypeCollector types;
  EXPECT_EQ(MakeImmediate().GetItemTypes(types, handler), nullptr);
  EXPECT_EQ(handler.GetResult(), Common::Success);
  EXPECT_THAT(types.types, ElementsAre(type));
}

TEST_F(OneItem, WaitsForContentFromAnotherThreadWithItsOwnCopyOfTheRequest) {
  ManualAction fetch;
  OneItemProvider provider = MakeScripted(fetch);
  std::shared_ptr<Async::Job> job;
  Testing::RecordingHandler releasing([&] { job.reset(); });
  ItemKey askedParent = parent;
  Zmk::ItemName askedName(u"uri");
  job = provider.FindChild(askedParent, askedName, nullptr, consumer, releasing);
  askedParent = {};
  askedName = Zmk::ItemName(u"gone");
  EXPECT_FALSE(releasing.IsCompleted());

  const std::jthread source([&] {
    EXPECT_TRUE(bridge->Consume(MakeItem()));
    fetch.Complete();
  });
  EXPECT_EQ(releasing.Wait(), Common::Success);
  EXPECT_THAT(consumer.GetKeys(), ElementsAre(key));
}

TEST_F(OneItem, FailsWhenTheContentFailsOrIsMissing) {
  const struct {
    Common::ErrorCode fetched;
    bool later;
    std::vector<Common::ErrorCode> result;
  } cases[] = {
      {7, false, {JOB_FAILED, 7}},
      {7, true, {7}},
      {0, false, {JOB_FAILED, 0x1C30006}},
      {0, true, {JOB_FAILED, 0x1C30006}},
  };
  for (const auto& [fetched, later, result] : cases) {
    ManualAction slow;
    Async::ImmediateResultAction fast(Testing::MakeError(fetched));
    OneItemProvider provider = MakeScripted(later ? static_cast<Async::Action&>(slow) : fast);
    Testing::RecordingHandler done;
    const auto job = provider.GetItem(key, nullptr, consumer, done);
    if (later)
      slow.Complete(Testing::MakeError(fetched));
    EXPECT_EQ(CodesOf(done.GetResult()), result);
  }
  EXPECT_THAT(consumer.items, IsEmpty());
}

TEST_F(OneItem, PassesACancelToTheFetchAndDeliversNothingAfterIt) {
  ManualAction fetch;
  OneItemProvider provider = MakeScripted(fetch);
  const auto job = provider.GetItem(key, nullptr, consumer, handler);
  job->Cancel();
  EXPECT_EQ(fetch.cancels, 1);

  bridge->Consume(MakeItem());
  fetch.Complete();
  EXPECT_THAT(CodesOf(handler.GetResult()), ElementsAre(0xF90002));
  EXPECT_THAT(consumer.items, IsEmpty());
}

TEST_F(OneItem, ReportsWhatTheStrategyReturnsOrThrows) {
  OneItemProvider provider = MakeImmediate(std::make_unique<FailingStrategy>());
  provider.GetItem(key, nullptr, consumer, handler);
  EXPECT_THAT(CodesOf(handler.GetResult()), ElementsAre(JOB_FAILED, 7));

  Testing::RecordingHandler thrown;
  provider.GetChildren(parent, nullptr, consumer, thrown);
  EXPECT_THAT(CodesOf(thrown.GetResult()), ElementsAre(JOB_FAILED, 0xF9000B, 8));
}

TEST_F(OneItem, EitherThrowsOrCompletesWhenMemoryRunsOut) {
  OneItemProvider provider = MakeImmediate();
  bool fired = true;
  for (std::int64_t nth = 1; fired; ++nth) {
    Testing::ItemCollector found;
    Testing::RecordingHandler done;
    bool threw = false;
    {
      const Testing::AllocationFault fault(nth);
      try {
        provider.GetChildren(parent, nullptr, found, done);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      fired = fault.HasFired();
    }
    ASSERT_NE(threw, done.IsCompleted()) << nth;
    if (!threw && !done.GetResult().Failed()) {
      EXPECT_THAT(found.GetKeys(), ElementsAre(key)) << nth;
    }
  }
}

}  // namespace
}  // namespace Vosk::Pvx
