// One whole use of the library, run again and again with a fault that strikes one step later each time.

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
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

/// A fault that fires on its Nth step, counted from 1. It stands in a slot of the fixture while it lives.
class Countdown : Common::NonCopyable {
 public:
  Countdown(Countdown*& slot, std::int64_t nth) : slot_(slot), left_(nth) { slot_ = this; }
  ~Countdown() { slot_ = nullptr; }

  bool Step() { return --left_ == 0; }
  bool HasFired() const { return left_ <= 0; }

 private:
  Countdown*& slot_;
  std::int64_t left_;
};

class FaultSweep : public testing::Test, Vosk::Zmk::ItemConsumer {
 protected:
  /// Runs the use with the fault `makeFault(n)` for n = 1, 2, 3, ... until that no longer fires.
  template <typename MakeFault>
  void Sweep(MakeFault makeFault) {
    std::int64_t nth = 0;
    for (bool fired = true; fired && !HasFailure();) {
      const auto fault = makeFault(++nth);
      const bool gotThrough = Use();
      fired = fault.HasFired();
      EXPECT_TRUE(gotThrough || fired) << "earlier faults have left the library broken";
    }
    ASSERT_FALSE(HasFailure()) << "with the fault at step " << nth;
    EXPECT_GT(nth, 100) << "the fault hardly fired";
    EXPECT_THAT(Testing::DescriptorsOf(small_.GetPath()), testing::IsEmpty());
    EXPECT_THAT(Testing::DescriptorsOf(large_.GetPath()), testing::IsEmpty());
  }

  Countdown* vfsFault = nullptr;
  Countdown* cancel = nullptr;

 private:
  /// The middle of a page is the same code over and over. Its allocations are not failed, which keeps that sweep short.
  static constexpr std::size_t EDGE_ITEMS = 3;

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

    // Only an allocation could end a page in its middle, so the thread that starts the pause also ends it.
    if (++delivered_ == EDGE_ITEMS && !vfsFault && !cancel)
      midPage_.emplace();
    if (received_.size() >= PAGE_ITEMS - EDGE_ITEMS)
      midPage_.reset();

    // What is answered inside the request has no job yet.
    if (std::this_thread::get_id() != caller_ && cancel && cancel->Step()) {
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
    return vfsFault && vfsFault->Step() ? Testing::MakeError(1) : Common::Success;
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
  Sweep([](std::int64_t nth) { return Testing::AllocationFault(nth); });
}

TEST_F(FaultSweep, FailsEachCallIntoTheFileSystem) {
  Sweep([this](std::int64_t nth) { return Countdown(vfsFault, nth); });
}

TEST_F(FaultSweep, CancelsAtEachItem) {
  Sweep([this](std::int64_t nth) { return Countdown(cancel, nth); });
}

}  // namespace
}  // namespace Host
