#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/item_provider_addon_base.h"
#include "items/one_item_provider.h"
#include "tests/support/errors.h"
#include "tests/support/fake_registry.h"

namespace Vosk::Zmk {
namespace {

using testing::ElementsAre;

constexpr std::uint64_t SOURCE_TAG = 0x575a120dc3ce4638;

class SampleAddon final : public ItemProviderAddOnBase {
 public:
  std::function<void()> onCreate = [] {};
  int created = 0;

  /// Each living provider has a share in it.
  const std::shared_ptr<ItemType> type = std::make_shared<ItemType>("t", false, std::vector<std::string>(), nullptr);

 private:
  std::unique_ptr<ItemProvider> CreateItemProvider(Core::ComponentRegistry&) override {
    onCreate();
    ++created;
    return std::make_unique<Pvx::OneItemProvider>(
        std::make_unique<Pvx::OneItemContentProvider::Immediate>(nullptr, type), nullptr);
  }
};

class ItemProviderAddon : public testing::Test {
 protected:
  Common::Error GetProvider() { return addon.GetProvider(registry, provider); }

  Testing::FakeRegistry registry;
  SampleAddon addon;
  ItemProvider* provider = nullptr;
};

TEST_F(ItemProviderAddon, IsCastByTheKeyThatTheHostKnows) {
  EXPECT_EQ(addon.CastTo("PN4Vosk3Zmk17ItemProviderAddOnE"), static_cast<ItemProviderAddOn*>(&addon));
}

TEST_F(ItemProviderAddon, KeepsOneProviderUntilItIsReleased) {
  addon.ReleaseProvider();
  ASSERT_EQ(GetProvider(), Common::Success);
  const ItemProvider* first = std::exchange(provider, nullptr);
  ASSERT_EQ(GetProvider(), Common::Success);
  EXPECT_NE(provider, nullptr);
  EXPECT_EQ(provider, first);
  EXPECT_EQ(addon.created, 1);

  addon.ReleaseProvider();
  EXPECT_EQ(addon.type.use_count(), 1);
  EXPECT_EQ(GetProvider(), Common::Success);
  EXPECT_EQ(addon.created, 2);
}

TEST_F(ItemProviderAddon, TurnsExceptionsIntoErrorsAndTriesAgain) {
  addon.onCreate = [] { throw Testing::MakeError(7); };
  EXPECT_THAT(Testing::CodesOf(GetProvider()), ElementsAre(7));

  addon.onCreate = [] { throw std::bad_alloc(); };
  const Common::Error noMemory = GetProvider();
  EXPECT_THAT(Testing::CodesOf(noMemory), ElementsAre(0x40006, 0x14B0001));
  EXPECT_THAT(noMemory.GetMessage(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(noMemory.GetLocation().LineTag, SOURCE_TAG + 39);
  EXPECT_EQ(noMemory.GetSubError().GetMessage(), Common::WidenBytes(std::bad_alloc().what()));

  addon.onCreate = [] { throw std::runtime_error("broken"); };
  const Common::Error standard = GetProvider();
  EXPECT_THAT(Testing::CodesOf(standard), ElementsAre(0x14B0001));
  EXPECT_EQ(standard.GetMessage(), u"broken");
  EXPECT_EQ(standard.GetLocation().LineTag, SOURCE_TAG + 43);

  addon.onCreate = [] { throw 1; };
  EXPECT_THROW(static_cast<void>(GetProvider()), int);
  EXPECT_EQ(provider, nullptr);

  addon.onCreate = [] {};
  EXPECT_EQ(GetProvider(), Common::Success);
  EXPECT_NE(provider, nullptr);
}

}  // namespace
}  // namespace Vosk::Zmk
