#include "plugin/register_addons.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/components.h"
#include "items/item_provider_addon.h"
#include "protection/protection_addon.h"
#include "tests/support/allocations.h"
#include "tests/support/fake_vfs.h"
#include "tests/support/items.h"
#include "tests/support/manual_service.h"
#include "tests/support/recording_handler.h"
#include "tests/support/scoped_language.h"
#include "tests/support/units.h"

namespace Core {
namespace {

using testing::ElementsAre;

class RegisterAddonsTest : public testing::Test, AddonRegistrar {
 protected:
  void Register() {
    Module module;
    RegisterAddons(module, *this);
  }

  /// What the first add-on puts under the host's root.
  std::vector<Common::String> GetRootNames() {
    Vosk::Zmk::ItemProvider* provider = nullptr;
    Common::ThrowIfFailed(
        Common::CastTo<Vosk::Zmk::ItemProviderAddOn>(*addons_.at(0))->GetProvider(components_, provider));
    Testing::ItemCollector collector;
    Testing::RecordingHandler handler;
    const auto job = provider->GetChildren(components_.GetRootItemKey(), nullptr, collector, handler);
    service_.RunAll();
    EXPECT_EQ(handler.GetResult(), Common::Success);
    EXPECT_THAT(collector.GetKeys(), ElementsAre(Vosk::Zmk::ItemKey(u"oxmu:/local", "hxq::file::files_root")));
    return collector.GetNames();
  }

  Testing::ManualService service_;
  Host::Components components_{std::make_shared<Testing::FakeVfs>()};
  bool keep_ = true;
  int offered_ = 0;
  std::vector<std::unique_ptr<Addon>> addons_;

 private:
  void RegisterAddon(std::unique_ptr<Addon>& addon) override {
    ++offered_;
    if (keep_)
      addons_.push_back(std::move(addon));
  }
};

TEST_F(RegisterAddonsTest, HandsOverFiveAddonsInOrder) {
  Register();
  std::vector<std::string> names;
  for (const auto& addon : addons_) {
    names.push_back(addon->GetName());
    EXPECT_EQ(addon->GetNumber(), 1u);
  }
  ASSERT_THAT(names, ElementsAre("LocalVirtualRootAddon", "LocalFileItemProvider", "LocalDirProtector",
                                 "LocalFileProtector", "LocalFileSysRootProtector"));
  EXPECT_THAT(GetRootNames(), ElementsAre(u"Local files"));

  const std::pair<const char*, const char16_t*> protectors[] = {
      {"524B161A-7461-4FF6-AC36-0B38D6D05B14", u"hxq::file::dir"},
      {"B0BEDDC0-ED55-4B82-8016-31CCD8319A17", u"hxq::file::file"},
      {"2045F42A-58A5-4F5E-828F-EB7D79B5FC5F", u"hxq::file::file_sys_root"}};
  auto addon = addons_.begin() + 2;
  for (const auto& [id, type] : protectors) {
    Vosk::Pvx::Protector* protector = nullptr;
    ASSERT_EQ(Common::CastTo<Vosk::Pvx::ProtectionAddon>(**addon++)->GetProtector(components_, protector),
              Common::Success);
    EXPECT_EQ(Common::Guid::ToString(protector->GetId()), id);
    EXPECT_EQ(Testing::Tree(*protector->GetItemTypePattern()), Testing::Composite({{"ItemType", type}}));
  }
}

TEST_F(RegisterAddonsTest, DeletesWhatTheRegistrarDeclinesAndGoesOn) {
  keep_ = false;
  Register();  // Whatever is made on first use stays until unload.

  const Testing::AllocationCounter allocations;
  Register();
  EXPECT_EQ(allocations.GetBalance(), 0);
  EXPECT_EQ(offered_, 10);
}

TEST_F(RegisterAddonsTest, WithoutItsTextTheLocalRootHasAnEmptyName) {
  {
    const Testing::ScopedLanguage language(Testing::NO_TEXTS);
    Register();
  }
  EXPECT_THAT(GetRootNames(), ElementsAre(u""));
}

}  // namespace
}  // namespace Core
