#include "items/item_providing_work.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "async/quantum_work_adaptor.h"
#include "common/numbers.h"
#include "items/read_only_item.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/manual_service.h"
#include "tests/support/recording_handler.h"

namespace Vosk::Pvx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Common::ErrorCode FAILURE = 7;
constexpr Common::ErrorCode CANCELLED = 0xF90002;

/// Yields the items "1" to `size`.
class CountingIterator final : public ItemIterator {
 public:
  Common::Error Next(std::unique_ptr<Zmk::Item>& item) override {
    if (++calls <= size) {
      item = std::make_unique<Zmk::ReadOnlyItem>(Zmk::ItemKey(), std::vector<Zmk::ItemKey>(),
                                                 Zmk::ItemName(Common::NumberToString(calls)), nullptr);
    }
    if (calls == cancelAt)
      job->Cancel();
    return Testing::MakeError(calls == failAt ? FAILURE : 0);
  }

  std::uint32_t size = 0;
  std::uint32_t failAt = 0;
  std::uint32_t cancelAt = 0;
  std::uint32_t calls = 0;
  Async::Job* job = nullptr;
};

class ThriftyWork final : public ItemsProvidingWork {
 public:
  ThriftyWork(std::shared_ptr<ItemIterator> iterator, Zmk::ItemConsumer& consumer, Zmk::ItemConsumer& leftovers)
      : ItemsProvidingWork(std::move(iterator), consumer), leftovers_(leftovers) {}

 private:
  void GiveBackItem(std::unique_ptr<Zmk::Item> item) noexcept override { leftovers_.Consume(std::move(item)); }

  Zmk::ItemConsumer& leftovers_;
};

class CountingProcessor final : public Async::QuantumProcessor {
 public:
  Common::Error Process(Async::WorkQuantum& quantum) override {
    ++quanta;
    return quantum();
  }

  std::uint32_t quanta = 0;
};

TEST(ItemsProvidingWork, HandsOverOneItemToAQuantumUntilTheEndAStopOrAFailure) {
  const struct {
    std::uint32_t size, stopAt, failAt, calls, handed;
    Common::ErrorCode result;
  } cases[] = {{0, 9, 0, 1, 0, 0}, {3, 9, 0, 4, 3, 0}, {3, 1, 0, 1, 1, 0}, {5, 9, 3, 3, 2, FAILURE}};
  for (const auto& [size, stopAt, failAt, calls, handed, result] : cases) {
    const auto iterator = std::make_shared<CountingIterator>();
    iterator->size = size;
    iterator->failAt = failAt;
    Testing::ItemCollector consumer(stopAt);
    Testing::ItemCollector leftovers;
    CountingProcessor processor;

    EXPECT_EQ(ThriftyWork(iterator, consumer, leftovers).Execute(processor).GetCode(), result);
    EXPECT_EQ(iterator->calls, calls);
    EXPECT_EQ(consumer.items.size(), handed);
    EXPECT_EQ(processor.quanta, handed);
    EXPECT_THAT(leftovers.items, IsEmpty());
  }
}

TEST(ItemsProvidingWork, GivesBackTheItemThatACancelLeftUnhanded) {
  Testing::ManualService service;
  const auto iterator = std::make_shared<CountingIterator>();
  iterator->size = 5;
  iterator->cancelAt = 3;
  Testing::ItemCollector consumer;
  Testing::ItemCollector leftovers;
  Testing::RecordingHandler handler;

  const auto job =
      Async::ExecuteQuantumWork(service, std::make_unique<ThriftyWork>(iterator, consumer, leftovers), handler);
  iterator->job = job.get();
  service.RunAll();
  EXPECT_THAT(Testing::CodesOf(handler.GetResult()), ElementsAre(CANCELLED));
  EXPECT_THAT(consumer.GetNames(), ElementsAre(u"1", u"2"));
  EXPECT_THAT(leftovers.GetNames(), ElementsAre(u"3"));
}

TEST(ItemsProvidingWork, KeepsASharedConsumerAlive) {
  auto consumer = std::make_shared<Testing::ItemCollector>();
  const std::weak_ptr watched = consumer;
  const auto iterator = std::make_shared<CountingIterator>();
  iterator->size = 2;
  {
    ItemsProvidingWork work(iterator, std::move(consumer));
    CountingProcessor processor;
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(work.Execute(processor), Common::Success);
    EXPECT_THAT(watched.lock()->GetNames(), ElementsAre(u"1", u"2"));
  }
  EXPECT_TRUE(watched.expired());
}

TEST(ItemsProvidingWork, RefusesANullIterator) {
  Testing::ItemCollector consumer;
  const Common::Error shared =
      Testing::ErrorThrownBy([&] { return ItemsProvidingWork(std::shared_ptr<ItemIterator>(), consumer); });
  const Common::Error owned =
      Testing::ErrorThrownBy([&] { return ItemsProvidingWork(std::unique_ptr<ItemIterator>(), consumer); });
  EXPECT_EQ(shared.GetCode(), 0x1C30006U);
  EXPECT_EQ(shared.GetLocation().LineTag, 0xa4a4a00d9ec24c7f + 70);
  EXPECT_EQ(owned.GetCode(), 0x1C30006U);
  EXPECT_EQ(owned.GetLocation().LineTag, 0xa4a4a00d9ec24c7f + 80);
}

}  // namespace
}  // namespace Vosk::Pvx
