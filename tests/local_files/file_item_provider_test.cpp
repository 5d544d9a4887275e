#include "local_files/file_item_provider.h"

#include <functional>

#include "local_files/error_codes.h"
#include "local_files/restraining_item_consumer.h"
#include "tests/local_files/fixture.h"

namespace PvxFileItemProvider {
namespace {

using Testing::CodesOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ItemCollector;
using Testing::RecordingHandler;

class FileItemProviderTest : public LocalFilesTest {
 protected:
  /// The error of a request that must be over, with nothing delivered, when it returns.
  Common::Error Refusal(const std::function<std::shared_ptr<Async::Job>(ItemCollector&, RecordingHandler&)>& start) {
    ItemCollector collector;
    RecordingHandler handler;
    EXPECT_EQ(start(collector, handler), nullptr);
    EXPECT_THAT(collector.items, IsEmpty());
    return handler.GetResult();
  }

  Common::Error RefusalOfItem(const ItemKey& key) {
    return Refusal([&](auto& items, auto& handler) {
      return provider_->GetItemWithSubscription(key, nullptr, items, subscription_, handler);
    });
  }

  Common::Error RefusalOfChildren(const ItemKey& key) {
    return Refusal([&](auto& items, auto& handler) { return provider_->GetChildren(key, nullptr, items, handler); });
  }

  Common::Error RefusalOfPages(const ItemKey& key) {
    return Refusal([&](auto& items, auto& handler) {
      return provider_->GetChildrenWithSubscription(key, nullptr, items, subscription_, handler);
    });
  }

  std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> subscription_;
};

TEST_F(FileItemProviderTest, EndsAListingAtTheLimitWithoutReadingFurther) {
  Names names = FillFolder(5001);
  names.pop_back();
  folder_.children.back()->On(Testing::VfsCall::MOVE_TO, [] {
    ADD_FAILURE() << "read beyond the limit";
    return Common::Success;
  });
  EXPECT_EQ(List(folderKey_).GetNames(), names);
}

TEST_F(FileItemProviderTest, ObeysAConsumerThatStopsAlsoWhenTheJobAndTheProviderAreGone) {
  FillFolder(5);
  ItemCollector collector(3);
  RecordingHandler handler;
  EXPECT_NE(provider_->GetChildren(folderKey_, nullptr, collector, handler), nullptr);
  face_.ReleaseProvider();
  service_.RunAll();

  EXPECT_EQ(handler.GetResult(), Common::Success);
  EXPECT_THAT(collector.GetNames(), ElementsAre(u"0", u"1", u"2"));
}

TEST_F(FileItemProviderTest, RefusesAParentThatCannotHaveChildren) {
  for (const char* type : {FILE_TYPE, "HXQ::FILE::DIR", ""}) {
    for (const Common::Error& error : {RefusalOfChildren({u"/data", type}), RefusalOfPages({u"/data", type})}) {
      EXPECT_THAT(CodesOf(error), ElementsAre(0x14B0015)) << type;
      EXPECT_EQ(error.GetLocation().LineTag, 0x25977b071b0e04f1u);
    }
  }
  EXPECT_EQ(subscription_, nullptr);
}

TEST_F(FileItemProviderTest, RefusesAPathThatNobodyServesButStillSubscribesToAnItem) {
  vfs_->servedPrefix = u"/other";
  EXPECT_THAT(CodesOf(RefusalOfChildren(folderKey_)), ElementsAre(0x92001E));
  EXPECT_THAT(CodesOf(RefusalOfPages(folderKey_)), ElementsAre(0x92001E));
  EXPECT_EQ(subscription_, nullptr);
  EXPECT_THAT(CodesOf(RefusalOfItem(folderKey_)), ElementsAre(0x92001E));
  EXPECT_NE(subscription_, nullptr);
}

TEST_F(FileItemProviderTest, RefusesToFindAChild) {
  const Common::Error error = Refusal([&](auto& items, auto& handler) {
    return provider_->FindChild(folderKey_, Vosk::Zmk::ItemName(u"a"), nullptr, items, handler);
  });
  EXPECT_THAT(CodesOf(error), ElementsAre(0x1C30005));
  EXPECT_EQ(error.GetLocation().LineTag, 0xadd44006bc9649eau);
}

TEST_F(FileItemProviderTest, RefusesEveryRequestForItemsWithoutAService) {
  const Host::ScopedAsyncService none(nullptr);
  face_.ReleaseProvider();
  SetUp();

  const Common::Error errors[] = {
      RefusalOfItem(folderKey_), RefusalOfChildren(folderKey_), RefusalOfPages(folderKey_),
      Refusal([&](auto& items, auto& handler) { return subscription_->GetUpdates(items, handler); })};
  for (const Common::Error& error : errors)
    EXPECT_THAT(CodesOf(error), ElementsAre(ERROR_NO_SERVICE));
}

TEST_F(FileItemProviderTest, RestrainingConsumerDropsWhatIsBeyondItsLimit) {
  const Item& item = Resolve(folderKey_);
  ItemCollector collector;
  Vosk::Zmk::RestrainingItemConsumer restraining(2, collector);
  for (const bool stop : {false, false, true, true})
    EXPECT_EQ(restraining.Consume(item.Clone()), stop);
  EXPECT_EQ(collector.items.size(), 2u);
}

}  // namespace
}  // namespace PvxFileItemProvider
