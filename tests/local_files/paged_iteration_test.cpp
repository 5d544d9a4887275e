/*
 * Drives a subscription to a folder's items page by page: the first request goes through the
 * provider and fills `subscription_`, and the later ones go to that subscription. Queued work runs
 * in `service_`, and the entries come from the fake `folder_`, whose hooks cancel, fail or throw
 * at a chosen entry. A page holds up to 100 items and a listing up to 5000. A listing that has
 * ended leaves its next request pending, which the tests take as the sign to stop.
 */
#include "local_files/paged_iteration.h"

#include <algorithm>
#include <new>
#include <utility>

#include "async/error_codes.h"
#include "local_files/error_codes.h"
#include "tests/local_files/fixture.h"
#include "tests/support/allocations.h"

namespace PvxFileItemProvider {
namespace {

using testing::ElementsAre;
using Testing::ERROR_FAKE_AT_PATH;
using Testing::ItemCollector;
using Testing::RecordingHandler;
using Testing::VfsCall;

class PagedIterationTest : public LocalFilesTest {
 protected:
  std::shared_ptr<Async::Job> StartFirstPage(ItemCollector& collector, RecordingHandler& handler) {
    return provider_->GetChildrenWithSubscription(folderKey_, nullptr, collector, subscription_, handler);
  }

  /// Asks for pages until the subscription is idle, and returns their sizes.
  std::vector<std::size_t> ReadLaterPages(ItemCollector& collector) {
    // The last request does not complete by itself: the service has run everything and the handler
    // is still waiting, so the request is cancelled and not counted. An empty page that does
    // complete counts as 0. `subscription_` must be set.
    std::vector<std::size_t> sizes;
    for (;;) {
      const std::size_t before = collector.items.size();
      RecordingHandler handler;
      const auto job = subscription_->GetUpdates(collector, handler);
      service_.RunAll();
      if (!handler.IsCompleted()) {
        job->Cancel();
        EXPECT_EQ(handler.GetResult().GetCode(), Async::ERROR_CANCELLED);
        return sizes;
      }
      EXPECT_EQ(handler.GetResult(), Common::Success);
      sizes.push_back(collector.items.size() - before);
    }
  }

  /// Cancels the first page when the entry has been fetched, and fails the step onto it if `error` is a failure.
  void CancelFirstPageAt(std::size_t index, ItemCollector& collector, const Common::Error& error = {}) {
    RecordingHandler handler;
    const auto job = StartFirstPage(collector, handler);
    // The cancel comes during the step onto the entry, after the items before it were delivered:
    // index 7 leaves 7 items, those at 0 to 6.
    folder_.children[index]->On(VfsCall::MOVE_TO, [&] {
      job->Cancel();
      return error;
    });
    service_.RunAll();
    // The hook refers to locals of this function, so it is replaced before they go out of scope.
    folder_.children[index]->Fail(VfsCall::MOVE_TO, Common::Success);
    EXPECT_EQ(handler.GetResult().GetCode(), Async::ERROR_CANCELLED);
    EXPECT_EQ(collector.items.size(), index);
  }

  std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> subscription_;
};

TEST_F(PagedIterationTest, DeliversPagesUpToTheEndOrTheLimitAndThenIdles) {
  // After the first 100, another 49 pages reach 5000 and an empty one ends the listing, so entry
  // 5001 is not delivered.
  std::vector<std::size_t> toTheLimit(49, 100);
  toTheLimit.push_back(0);
  const struct {
    std::size_t entries, firstPage;
    // A full page cannot tell that nothing follows: 100 entries take a second, empty page, while
    // 99 end within the first.
    std::vector<std::size_t> laterPages;
  } cases[] = {{0, 0, {}}, {99, 99, {}}, {100, 100, {0}}, {250, 100, {100, 50}}, {5001, 100, toTheLimit}};

  for (const auto& [entries, firstPage, laterPages] : cases) {
    Names names = FillFolder(entries);
    names.resize(std::min<std::size_t>(entries, 5000));
    ItemCollector collector;
    Run([&](auto& handler) { return StartFirstPage(collector, handler); });
    EXPECT_EQ(collector.items.size(), firstPage) << entries;
    EXPECT_EQ(ReadLaterPages(collector), laterPages) << entries;
    EXPECT_EQ(collector.GetNames(), names) << entries;
  }
}

TEST_F(PagedIterationTest, AConsumerStopsTheFirstPageOnly) {
  const Names names = FillFolder(150);
  ItemCollector collector(10);
  Run([&](auto& handler) { return StartFirstPage(collector, handler); });
  // 10 + 100 + 40 make the 150, so the listing goes on at the eleventh entry and the stop no
  // longer counts.
  EXPECT_THAT(ReadLaterPages(collector), ElementsAre(100, 40));
  EXPECT_EQ(collector.GetNames(), names);
}

TEST_F(PagedIterationTest, APageOutlivesItsJobAndItsSubscription) {
  const Names names = FillFolder(120);
  ItemCollector collector;
  Run([&](auto& handler) { return StartFirstPage(collector, handler); });
  // The temporary that holds the subscription dies with the return statement, so the rest of the
  // page has to run without it.
  Run([&](auto& handler) { return std::exchange(subscription_, nullptr)->GetUpdates(collector, handler); });
  EXPECT_EQ(collector.GetNames(), names);
}

TEST_F(PagedIterationTest, TheItemThatACancelHeldBackComesWithTheNextPage) {
  const Names names = FillFolder(150);
  for (const std::size_t index : {0, 7, 99}) {
    ItemCollector collector;
    CancelFirstPageAt(index, collector);
    // The entry held back counts towards the next page: from index 99 the entries 99 to 149 make
    // 51, while 0 and 7 fill a whole page.
    EXPECT_EQ(ReadLaterPages(collector).at(0), std::min<std::size_t>(150 - index, 100));
    EXPECT_EQ(collector.GetNames(), names) << index;
  }

  ItemCollector collector;
  CancelFirstPageAt(7, collector, Testing::MakeError(5));
  EXPECT_THAT(ReadLaterPages(collector), ElementsAre(1));
  EXPECT_THAT(ErrorCodesOf(*collector.items.back()), ElementsAre(ERROR_FAKE_AT_PATH, 5));
}

TEST_F(PagedIterationTest, AnExceptionAtTheLastItemBeforeTheLimitStillEndsInAnErrorItem) {
  FillFolder(5000);
  folder_.children.back()->On(VfsCall::NAME, []() -> Common::Error { throw std::bad_alloc(); });
  ItemCollector collector;
  Run([&](auto& handler) { return StartFirstPage(collector, handler); });
  while (collector.items.size() < 4900)
    Run([&](auto& handler) { return subscription_->GetUpdates(collector, handler); });

  RecordingHandler handler;
  subscription_->GetUpdates(collector, handler);
  service_.RunAll();
  EXPECT_TRUE(handler.GetResult().Failed());
  EXPECT_THAT(ReadLaterPages(collector), ElementsAre(1));
  EXPECT_THAT(ErrorCodesOf(*collector.items.back()), ElementsAre(ERROR_FAKE_AT_PATH, ERROR_LISTING_INTERRUPTED));
}

TEST_F(PagedIterationTest, WhicheverAllocationFailsARequestAnswersOnceAndNoGapLooksComplete) {
  const Names names = FillFolder(3);
  bool fired = true;
  for (std::int64_t nth = 1; fired; ++nth) {
    SCOPED_TRACE(nth);
    subscription_.reset();
    ItemCollector collector;
    // Room for three names and one error item is taken before the fault is armed, so that the
    // collector's growth is not the allocation that fails.
    collector.items.reserve(names.size() + 1);
    RecordingHandler handler;
    bool thrown = false;
    {
      const Testing::AllocationFault fault(nth);
      try {
        StartFirstPage(collector, handler);
      } catch (const std::bad_alloc&) {
        thrown = true;
      }
      service_.RunAll();
      fired = fault.HasFired();
    }
    // Either the call throws or the handler is completed, but not both and not neither.
    EXPECT_NE(handler.IsCompleted(), thrown);
    if (!subscription_)
      continue;

    ReadLaterPages(collector);
    ASSERT_FALSE(collector.items.empty());
    Names expected = names;
    // A listing that ends in an error item may be cut short, but what came before must be the
    // first names in order. Without one, all three names are due.
    if (ErrorOf(*collector.items.back()).Failed()) {
      collector.items.pop_back();
      expected.resize(collector.items.size());
    }
    EXPECT_EQ(collector.GetNames(), expected);
  }
}

TEST_F(PagedIterationTest, AFailingIteratorFailsThePageAndIsAskedAgainForTheNext) {
  /// An item, a failure, an item, the end.
  struct Stumbling final : ItemIterator {
    explicit Stumbling(const Item& original) : model(original) {}

    Common::Error Next(std::unique_ptr<Item>& item) override {
      // The first operand is always evaluated, so `calls` is already counted up in the later
      // comparisons. From the fourth call on, success with `item` left alone means the end.
      if (++calls == 1 || calls == 3)
        item = model.Clone();
      return calls == 2 ? Testing::MakeError(5) : Common::Success;
    }

    const Item& model;
    int calls = 0;
  };
  subscription_ = std::make_unique<PagedItemSubscription>(
      &service_, std::make_shared<PagedItemIterator>(std::make_unique<Stumbling>(Resolve(folderKey_)), 100));

  ItemCollector collector;
  RecordingHandler handler;
  subscription_->GetUpdates(collector, handler);
  service_.RunAll();
  EXPECT_THAT(Testing::CodesOf(handler.GetResult()), ElementsAre(5));
  EXPECT_EQ(collector.items.size(), 1u);
  EXPECT_THAT(ReadLaterPages(collector), ElementsAre(1));
}

}  // namespace
}  // namespace PvxFileItemProvider
