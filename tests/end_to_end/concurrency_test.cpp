#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "async/error_codes.h"
#include "common/event.h"
#include "host/agent.h"
#include "host/requests.h"
#include "tests/end_to_end/real_folder.h"
#include "tests/support/errors.h"
#include "tests/support/recording_handler.h"

namespace Host {
namespace {

using Testing::Names;
using Vosk::Zmk::ItemProvider;

/// A listing that its caller cancels, now and then, while the service is still handing out items.
class RacedListing final : Vosk::Zmk::ItemConsumer {
 public:
  RacedListing(ItemProvider& provider, const Testing::RealFolder& folder, std::mt19937& random)
      : provider_(provider), key_(folder.GetKey()), random_(random) {}

  /// The lasting files, or nothing when the listing was cancelled.
  std::optional<Names> RunPlainly() {
    if (!Request([&](auto& handler) { return provider_.GetChildren(key_, nullptr, *this, handler); }))
      return std::nullopt;
    return Testing::Sorted(lasting_);
  }

  /// Goes on after a cancel, to the first later page that is short.
  Names RunInPages() {
    std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> pages;
    Request([&](auto& handler) { return provider_.GetChildrenWithSubscription(key_, nullptr, *this, pages, handler); });
    // Only the first page is raced: after a later one that is cancelled, a host cannot tell whether another will come.
    for (bool more = true; more; more = delivered_ == PAGE_ITEMS) {
      delivered_ = 0;
      EXPECT_EQ(Await([&](auto& handler) { return pages->GetUpdates(*this, handler); }), Common::Success);
    }
    return Testing::Sorted(lasting_);
  }

 private:
  /// Returns false when the cancel came in time.
  bool Request(const std::function<std::shared_ptr<Async::Job>(Async::ActionHandler&)>& start) {
    const bool cancel = random_() % 2 == 0;
    cancelAt_ = random_() % PAGE_ITEMS;
    Testing::RecordingHandler handler;
    const auto job = start(handler);
    if (cancel) {
      if (cancelAt_ != 0)
        cancelPoint_.WaitForever();
      job->Cancel();
    }
    const Common::Error result = handler.Wait();
    EXPECT_TRUE(!result.Failed() || (cancel && result.GetCode() == Async::ERROR_CANCELLED));
    return !result.Failed();
  }

  bool Consume(std::unique_ptr<Vosk::Zmk::Item> item) override {
    EXPECT_FALSE(IsErrorItem(*item));
    if (item->GetName().GetText().starts_with(u"file-"))
      lasting_.push_back(item->GetName().GetText());
    if (++delivered_ == cancelAt_)
      cancelPoint_.Set();
    return false;
  }

  ItemProvider& provider_;
  const Vosk::Zmk::ItemKey key_;
  std::mt19937& random_;
  Common::Event cancelPoint_{/*manualReset=*/true, /*signalled=*/false};
  std::size_t cancelAt_ = 0;
  std::size_t delivered_ = 0;
  Names lasting_;
};

TEST(Concurrency, EveryListingThatRunsToItsEndHasEachLastingFileOnce) {
  const Testing::RealFolder folder(250);
  Agent agent;
  ItemProvider& provider = agent.GetFileProvider();

  const std::jthread churn([&](const std::stop_token& stop) {
    for (unsigned i = 0; !stop.stop_requested(); ++i) {
      folder.Write("passing-" + std::to_string(i));
      std::filesystem::remove(folder.GetPath() / ("passing-" + std::to_string(i - 20)));
    }
  });

  std::vector<std::jthread> callers;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    callers.emplace_back([&, seed] {
      std::mt19937 random(seed);
      for (int round = 0; round < 12; ++round) {
        if (const auto names = RacedListing(provider, folder, random).RunPlainly()) {
          EXPECT_TRUE(*names == folder.GetNames()) << "seed " << seed << ", round " << round;
        }
        EXPECT_TRUE(RacedListing(provider, folder, random).RunInPages() == folder.GetNames())
            << "seed " << seed << ", round " << round;
      }
    });
  }
}

}  // namespace
}  // namespace Host
