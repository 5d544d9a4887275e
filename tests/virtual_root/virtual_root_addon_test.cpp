#include "virtual_root/virtual_root_addon.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/item_provider_addon.h"
#include "tests/support/errors.h"
#include "tests/support/fake_registry.h"
#include "tests/support/items.h"
#include "tests/support/recording_handler.h"
#include "virtual_root/root_key_provider_component.h"

namespace PvxVirtualRootProvider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vosk::Zmk::ItemKey;

class RootKeyComponent final : public Vosk::Pvx::RootKeyProviderComponent, public Common::DynamicCaster {
 public:
  void* CastTo(const char* name) override {
    const bool known = name == std::string_view("PN4Vosk3Pvx24RootKeyProviderComponentE");
    return known ? static_cast<RootKeyProviderComponent*>(this) : nullptr;
  }

  const ItemKey& GetRootItemKey() const override { return key; }

  ItemKey key{u"host", "host::root", "#tag{value}"};
};

/// Its conditions follow a flag.
class Switch final : public ConditionFactory {
 public:
  std::unique_ptr<Condition> CreateCondition(Core::ComponentRegistry&) override { return std::make_unique<Lamp>(on); }

  bool on = false;

 private:
  struct Lamp final : Condition {
    explicit Lamp(const bool& flag) : on(flag) {}
    bool IsSatisfied() const override { return on; }

    const bool& on;
  };
};

class VirtualRoot : public testing::Test {
 protected:
  VirtualRoot() { registry.components[317] = &host; }

  Vosk::Zmk::ItemProviderAddOn& GetFace() { return *Common::CastTo<Vosk::Zmk::ItemProviderAddOn>(*addon); }
  Common::Error GetProvider() { return GetFace().GetProvider(registry, provider); }

  /// What a request, given without its last three arguments, delivers. It must succeed at once.
  template <typename Request, typename... Arguments>
  std::vector<std::unique_ptr<Vosk::Zmk::Item>> Ask(Request request, const Arguments&... arguments) {
    Testing::ItemCollector consumer;
    Testing::RecordingHandler handler;
    (provider->*request)(arguments..., nullptr, consumer, handler);
    EXPECT_EQ(handler.GetResult(), Common::Success);
    return std::move(consumer.items);
  }

  auto GetItem(const ItemKey& key) { return Ask(&Vosk::Zmk::ItemProvider::GetItem, key); }
  auto GetChildren(const ItemKey& parent) { return Ask(&Vosk::Zmk::ItemProvider::GetChildren, parent); }
  auto FindChild(const ItemKey& parent, const char16_t* name) {
    return Ask(&Vosk::Zmk::ItemProvider::FindChild, parent, Vosk::Zmk::ItemName(name));
  }

  std::shared_ptr<Vosk::Zmk::ItemType> GetOnlyType() {
    Testing::ItemTypeCollector consumer;
    Testing::RecordingHandler handler;
    provider->GetItemTypes(consumer, handler);
    EXPECT_EQ(consumer.types.size(), 1U);
    return consumer.types.at(0);
  }

  const ItemKey root{u"oxmu:/local", "hxq::file::files_root"};
  VirtualRootSettings settings{"Root", root, u"This machine", 5, false};
  RootKeyComponent host;
  Testing::FakeRegistry registry;
  std::unique_ptr<Core::Addon> addon = MakeVirtualRootProviderAddon(settings);
  Vosk::Zmk::ItemProvider* provider = nullptr;
};

TEST_F(VirtualRoot, HangsItsItemUnderTheHostsRoot) {
  EXPECT_EQ(addon->GetName(), "Root");
  EXPECT_EQ(addon->GetNumber(), 5U);
  ASSERT_EQ(GetProvider(), Common::Success);
  EXPECT_EQ(GetOnlyType()->GetId(), root.GetType());
  EXPECT_THAT(GetOnlyType()->GetParentTypeIds(), ElementsAre("host::root"));
  EXPECT_EQ(GetOnlyType()->GetDescription(), nullptr);

  const auto children = GetChildren(host.key);
  ASSERT_EQ(children.size(), 1U);
  EXPECT_EQ(children[0]->GetKey(), root);
  EXPECT_EQ(children[0]->GetName().GetText(), u"This machine");
  EXPECT_EQ(children[0]->GetUriName(), u"oxmu:/local");
  EXPECT_THAT(children[0]->GetParents(), ElementsAre(host.key));
  EXPECT_EQ(children[0]->GetAttributes(), nullptr);

  EXPECT_EQ(GetItem(root).size(), 1U);
  EXPECT_EQ(FindChild(host.key, u"oxmu:/local").size(), 1U);
  EXPECT_THAT(FindChild(host.key, u"This machine"), IsEmpty());
  EXPECT_THAT(GetChildren({u"host", "host::root"}), IsEmpty());
  EXPECT_THAT(GetChildren(root), IsEmpty());
}

TEST_F(VirtualRoot, SeesAnotherHostKeyOnlyAfterARelease) {
  ASSERT_EQ(GetProvider(), Common::Success);
  host.key = {u"moved", "host::root"};
  EXPECT_THAT(GetChildren(host.key), IsEmpty());

  GetFace().ReleaseProvider();
  ASSERT_EQ(GetProvider(), Common::Success);
  EXPECT_EQ(GetChildren(host.key).size(), 1U);
}

TEST_F(VirtualRoot, FailsUntilTheHostHasTheRightComponent) {
  registry.components.clear();
  EXPECT_THAT(Testing::CodesOf(GetProvider()), ElementsAre(0xAC0002));

  Common::DynamicCasterImpl stranger;
  registry.components[317] = &stranger;
  const Common::Error error = GetProvider();
  EXPECT_THAT(Testing::CodesOf(error), ElementsAre(0x17E0019));
  EXPECT_NE(error.GetMessage().find(u"'N4Vosk3Pvx24RootKeyProviderComponentE'"), Common::String::npos);

  registry.components[317] = &host;
  EXPECT_EQ(GetProvider(), Common::Success);
}

TEST_F(VirtualRoot, HasNoParentWhenStandalone) {
  settings.standalone = true;
  addon = MakeVirtualRootProviderAddon(settings);
  ASSERT_EQ(GetProvider(), Common::Success);
  EXPECT_THAT(registry.asked, IsEmpty());
  EXPECT_THAT(GetOnlyType()->GetParentTypeIds(), IsEmpty());
  EXPECT_THAT(GetItem(root).at(0)->GetParents(), IsEmpty());
  EXPECT_THAT(GetChildren(host.key), IsEmpty());
  EXPECT_THAT(GetChildren({}), IsEmpty());
}

TEST_F(VirtualRoot, ShowsItsItemOnlyWhileTheConditionHolds) {
  const auto condition = std::make_shared<Switch>();
  addon = MakeVirtualRootProviderAddon(settings, condition);
  ASSERT_EQ(GetProvider(), Common::Success);
  for (const bool on : {false, true}) {
    condition->on = on;
    EXPECT_EQ(GetItem(root).empty(), !on);
    EXPECT_EQ(GetChildren(host.key).empty(), !on);
    EXPECT_EQ(FindChild(host.key, u"oxmu:/local").empty(), !on);
    EXPECT_EQ(GetOnlyType()->GetId(), root.GetType());
  }
}

}  // namespace
}  // namespace PvxVirtualRootProvider
