// One whole use of the library, run again and again with a fault that strikes one step later each time.

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "async/error_codes.h"
#include "common/event.h"
#include "common/scope_exit.h"
#include "host/agent.h"
#include "host/requests.h"
#include "items/item_provider_addon.h"
#include "protection/protection_addon.h"
#include "tests/end_to_end/gated_vfs.h"
#include "tests/end_to_end/real_folder.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/recording_handler.h"

namespace Host {
namespace {

using Testing::Names;
using Testing::UnwatchedAllocations;
using Vosk::Zmk::ItemProvider;

/// Fires on its Nth step, counted from 1; never until it is armed.
class Countdown {
 public:
  void Arm(std::int64_t nth) { left_ = nth; }
  bool Step() { return left_ > 0 && --left_ == 0; }
  bool HasFired() const { return left_ == 0; }

 private:
  std::int64_t left_ = 0;
};

class FaultSweep : public testing::Test, Vosk::Zmk::ItemConsumer {
 protected:
  /// Calls `runWithFault(n)` for n = 1, 2, 3, ... until it says that the fault did not fire.
  template <typename Run>
  void Sweep(Run runWithFault) {
    const auto descriptors = Testing::CountOpenDescriptors();
    std::int64_t nth = 1;
    while (runWithFault(nth) && !HasFailure())
      ++nth;
    ASSERT_FALSE(HasFailure()) << "with the fault at step " << nth;
    EXPECT_GT(nth, 10) << "the fault hardly fired";
    EXPECT_TRUE(Use()) << "the faults have left the library broken";
    EXPECT_EQ(Testing::CountOpenDescriptors(), descriptors);
  }

  /// Gives up at the first request that does not get through, and returns whether all did.
  bool Use() {
    const Common::ScopeExit release([this] { ReleaseAll(); });
    try {
      ItemProvider& root = *agent_.GetProvider(*agent_.GetAddons()[0]);
      ItemProvider& files = *agent_.GetProvider(*agent_.GetAddons()[1]);
      return Ask(localRoot_, [&](auto& done) { return root.GetChildren(agent_.GetRootKey(), nullptr, *this, done); }) &&
             Ask(small_.GetNames(), [&](auto& done) { return files.GetChildren(smallKey_, nullptr, *this, done); }) &&
             Ask(oneFile_, [&](auto& done) { return files.GetItem(fileKey_, nullptr, *this, done); }) &&
             AskForMissingFolder(files) && agent_.GetProtector(*agent_.GetAddons().back())->CreateProtection() &&
             AskForPages(files);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const Common::Error&) {
      return false;
    }
  }

  Countdown vfsFault;
  Countdown cancel;

 private:
  /// The middle of a page is the same code over and over; faults keep out of it, which keeps the sweep short.
  static constexpr std::size_t EDGE_ITEMS = 3;

  /// Whatever happens, a request throws or else completes its handler once, and never both.
  template <typename Start>
  Common::Error Request(Start start) {
    Testing::RecordingHandler handler;
    started_.emplace(/*manualReset=*/true, /*signalled=*/false);
    delivered_ = 0;
    bool thrown = true;
    const Common::ScopeExit check([&] {
      started_->Set();
      agent_.GetService().Drain();
      EXPECT_NE(handler.IsCompleted(), thrown);
      job_.reset();
    });
    job_ = start(handler);
    thrown = false;
    started_->Set();
    agent_.GetService().Drain();
    return handler.GetResult();
  }

  /// An answer that shows no failure must be complete.
  template <typename Start>
  bool Ask(const Names& expected, Start start) {
    Forget();
    return !Request(start).Failed() && !gotErrorItem_ && ExpectReceived(expected);
  }

  bool AskForMissingFolder(ItemProvider& files) {
    Forget();
    if (Request([&](auto& done) { return files.GetChildren(missingKey_, nullptr, *this, done); }).Failed())
      return false;
    EXPECT_TRUE(gotErrorItem_) << "a missing folder looks empty";
    return true;
  }

  /// Goes on after a page that fails, as a host may: the pages must then bring the rest, or fail too.
  bool AskForPages(ItemProvider& files) {
    Forget();
    std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> pages;
    Common::Error result =
        Request([&](auto& done) { return files.GetChildrenWithSubscription(largeKey_, nullptr, *this, pages, done); });
    for (int retries = 2; pages && !gotErrorItem_ && received_.size() < large_.GetNames().size();) {
      if (result.Failed() ? retries-- == 0 : delivered_ < PAGE_ITEMS)
        break;
      result = Request([&](auto& done) { return pages->GetUpdates(*this, done); });
    }
    const bool wasOnlyCancelled = result.GetCode() == Async::ERROR_CANCELLED;
    return (!result.Failed() || wasOnlyCancelled) && !gotErrorItem_ && ExpectReceived(large_.GetNames());
  }

  bool Consume(std::unique_ptr<Vosk::Zmk::Item> item) override {
    const UnwatchedAllocations unwatched;
    gotErrorItem_ = gotErrorItem_ || IsErrorItem(*item);
    received_.push_back(item->GetName().GetText());

    if (++delivered_ == EDGE_ITEMS)
      midPage_.emplace();
    if (delivered_ == PAGE_ITEMS - EDGE_ITEMS || received_.size() >= PAGE_ITEMS - EDGE_ITEMS)
      midPage_.reset();
    // What is answered inside the request has no job yet.
    if (std::this_thread::get_id() != caller_ && !midPage_ && cancel.Step()) {
      started_->WaitForever();
      job_->Cancel();
    }
    return false;
  }

  void Forget() {
    received_.clear();
    gotErrorItem_ = false;
  }

  bool ExpectReceived(const Names& expected) const {
    const UnwatchedAllocations unwatched;
    EXPECT_TRUE(Testing::Sorted(received_) == expected) << received_.size() << " items for " << expected.size();
    return true;
  }

  void ReleaseAll() {
    for (const auto& addon : agent_.GetAddons()) {
      if (auto* providers = Common::CastTo<Vosk::Zmk::ItemProviderAddOn>(*addon))
        providers->ReleaseProvider();
      if (auto* protectors = Common::CastTo<Vosk::Pvx::ProtectionAddon>(*addon))
        protectors->ReleaseProtector();
    }
  }

  const Testing::RealFolder small_{EDGE_ITEMS - 1};
  const Testing::RealFolder large_{PAGE_ITEMS + 2};
  const Vosk::Zmk::ItemKey smallKey_ = small_.GetKey();
  const Vosk::Zmk::ItemKey largeKey_ = large_.GetKey();
  const Vosk::Zmk::ItemKey fileKey_ = Testing::KeyOf(small_.GetPath() / "file-0", FILE_TYPE);
  const Vosk::Zmk::ItemKey missingKey_ = Testing::KeyOf(small_.GetPath() / "missing");
  const Names oneFile_{u"file-0"};
  const Names localRoot_{u"Local files"};

  const Testing::VfsGate gate_ = [this] {
    return !midPage_ && vfsFault.Step() ? Testing::MakeError(1) : Common::Success;
  };
  Agent agent_{Testing::PutBehindGate(MakePosixVfsProvider(), gate_)};

  const std::thread::id caller_ = std::this_thread::get_id();
  std::optional<Common::Event> started_;
  std::shared_ptr<Async::Job> job_;
  std::optional<UnwatchedAllocations> midPage_;
  std::size_t delivered_ = 0;
  Names received_;
  bool gotErrorItem_ = false;
};

TEST_F(FaultSweep, FailsEachAllocation) {
  Sweep([this](std::int64_t nth) {
    const Testing::AllocationFault fault(nth);
    EXPECT_TRUE(Use() || fault.HasFired());
    return fault.HasFired();
  });
}

TEST_F(FaultSweep, FailsEachCallIntoTheFileSystem) {
  Sweep([this](std::int64_t nth) {
    vfsFault.Arm(nth);
    EXPECT_TRUE(Use() || vfsFault.HasFired());
    const bool fired = vfsFault.HasFired();
    vfsFault.Arm(0);
    return fired;
  });
}

TEST_F(FaultSweep, CancelsAtEachItem) {
  Sweep([this](std::int64_t nth) {
    cancel.Arm(nth);
    EXPECT_TRUE(Use() || cancel.HasFired());
    const bool fired = cancel.HasFired();
    cancel.Arm(0);
    return fired;
  });
}

}  // namespace
}  // namespace Host
