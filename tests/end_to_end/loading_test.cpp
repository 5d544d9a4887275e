/*
 * Loads the built library as a host does and checks what it offers and that unloading takes
 * everything back. `Library` and `Agent` objects keep it loaded for as long as they live, so the
 * tests use scopes to set the moment of unloading. Measurements from before are then compared with
 * those after: language subscribers, open descriptors, thread-local storage keys and the balance
 * of allocations.
 */
#include <dlfcn.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "addon/loader_provider_client.h"
#include "common/error_codes.h"
#include "common/tls.h"
#include "host/agent.h"
#include "host/language.h"
#include "host/requests.h"
#include "tests/end_to_end/real_folder.h"
#include "tests/support/allocations.h"
#include "tests/support/trace_log.h"

namespace Host {
namespace {

using testing::ElementsAre;

// `RTLD_NOLOAD` yields a handle only if the library is already loaded. That handle counts as a
// reference, so it must be closed again, or the check itself would keep the library in memory.
bool IsLibraryLoaded() {
  void* handle = ::dlopen(BUILT_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  return handle && ::dlclose(handle) == 0;
}

// The iteration has a descriptor of its own open, which is counted each time and so cancels out in
// comparisons.
auto CountOpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator(Testing::OPEN_DESCRIPTORS), {});
}

TEST(Loading, GivesFiveAddonsAndUnloadingLeavesNoSubscription) {
  // The host's own copy of the runtime subscribes too, and stays.
  Common::GetText(Common::TEXT_EMPTY_LOCATION);
  const std::size_t subscribers = CountLanguageSubscribers();
  {
    const Library library;
    std::vector<std::string> names;
    for (const auto& addon : library.GetAddons())
      names.push_back(addon->GetName());
    EXPECT_THAT(names, ElementsAre("LocalVirtualRootAddon", "LocalFileItemProvider", "LocalDirProtector",
                                   "LocalFileProtector", "LocalFileSysRootProtector"));
    EXPECT_TRUE(IsLibraryLoaded());
    EXPECT_EQ(CountLanguageSubscribers(), subscribers + 1);
  }
  EXPECT_FALSE(IsLibraryLoaded());
  EXPECT_EQ(CountLanguageSubscribers(), subscribers);
}

TEST(Loading, TwiceGivesTwoSetsOfAddonsAndOneTrace) {
  // Declared before both libraries, so it is destroyed after them; one of them is given a pointer
  // to it.
  class NoLoaders final : public Core::AddonLoaderProvider {
    std::shared_ptr<Core::AddonsLoader> GetLoader() override { return nullptr; }
  } provider;
  const Library first;
  const Library second;

  // The two calls go to add-ons of different sets, yet the second counts as a repetition, so the
  // state behind them is shared.
  first.GetAddons().back()->SetLoaderProviderClient({.provider = &provider});
  second.GetAddons().back()->SetLoaderProviderClient({.provider = nullptr});
  EXPECT_THAT(Testing::TakeAssertions(), ElementsAre(testing::HasSubstr("is being set more than once")));
}

TEST(Loading, UsingAndUnloadingManyTimesLeavesNothingBehind) {
  const Testing::RealFolder folder(3);
  const auto cycle = [&] {
    Agent agent;
    int items = 0;
    const ItemCallback count = [&](auto) { ++items; };
    EXPECT_FALSE(List(agent.GetRootProvider(), agent.GetRootKey(), nullptr, count).Failed());
    EXPECT_FALSE(ListInPages(agent.GetFileProvider(), folder.GetKey(), nullptr, count).Failed());
    EXPECT_FALSE(Resolve(agent.GetFileProvider(), Testing::KeyOf(folder.GetPath() / "missing"), count).Failed());
    EXPECT_NE(agent.GetProtector(*agent.GetAddons().back()), nullptr);
    // One item from the root, three files, and one for the missing key.
    EXPECT_EQ(items, 5);
  };
  // Keys are handed out lowest first, so a leaked one moves those that come after it.
  const auto nextKeys = [] {
    // Takes eight keys, notes the last slot and frees them all on return. If slots 5 to 12 were
    // free, the result is 12; with slot 5 leaked it would be 13.
    const Common::Tls keys[8];
    return std::rbegin(keys)->GetSlot();
  };

  // The host's own static data is made on first use.
  cycle();
  const auto descriptors = CountOpenDescriptors();
  const auto keys = nextKeys();
  // Starts after the warm-up cycle and the other baselines, so that their allocations do not
  // count.
  const Testing::AllocationCounter allocations;
  for (int i = 0; i < 200; ++i) {
    cycle();
    ASSERT_FALSE(IsLibraryLoaded());
  }
  EXPECT_EQ(allocations.GetBalance(), 0);
  EXPECT_EQ(CountOpenDescriptors(), descriptors);
  EXPECT_EQ(nextKeys(), keys);
}

}  // namespace
}  // namespace Host
