#include "virtual_root/virtual_root_addon.h"

#include <utility>
#include <vector>

#include "items/item_provider_addon_base.h"
#include "items/one_item_provider.h"
#include "items/read_only_item.h"
#include "virtual_root/root_key_provider_component.h"

namespace PvxVirtualRootProvider {
namespace {

namespace Pvx = Vosk::Pvx;
namespace Zmk = Vosk::Zmk;

class VirtualItem final : public Zmk::ReadOnlyItem {
 public:
  using ReadOnlyItem::ReadOnlyItem;

  Common::String GetUriName() const override { return GetName().GetText(); }
};

/// Finds nothing while the condition does not hold.
class ConditionalProviderStrategy final : public Pvx::OneItemProviderStrategy::Generic {
 public:
  explicit ConditionalProviderStrategy(std::unique_ptr<Condition> condition) : condition_(std::move(condition)) {}

  Common::Error GetItem(const Zmk::Item& item, const Zmk::ItemKey& key, Zmk::ItemConsumer& consumer) const override {
    return condition_->IsSatisfied() ? Generic::GetItem(item, key, consumer) : Common::Success;
  }

  Common::Error FindChild(const Zmk::Item& item, const Zmk::ItemKey& parentKey, const Zmk::ItemName& name,
                          Zmk::ItemConsumer& consumer) const override {
    return condition_->IsSatisfied() ? Generic::FindChild(item, parentKey, name, consumer) : Common::Success;
  }

  Common::Error GetChildren(const Zmk::Item& item, const Zmk::ItemKey& parentKey,
                            Zmk::ItemConsumer& consumer) const override {
    return condition_->IsSatisfied() ? Generic::GetChildren(item, parentKey, consumer) : Common::Success;
  }

 private:
  const std::unique_ptr<Condition> condition_;
};

class VirtualRootProviderAddon final : public Zmk::ItemProviderAddOnBase {
 public:
  VirtualRootProviderAddon(VirtualRootSettings settings, std::shared_ptr<ConditionFactory> conditions)
      : settings_(std::move(settings)), conditions_(std::move(conditions)) {}

  std::string GetName() const override { return settings_.name; }
  std::uint32_t GetNumber() const override { return settings_.number; }

 private:
  std::unique_ptr<Zmk::ItemProvider> CreateItemProvider(Core::ComponentRegistry& registry) override {
    std::vector<Zmk::ItemKey> parents;
    std::vector<std::string> parentTypeIds;
    if (!settings_.standalone) {
      const auto& host = Core::GetComponent<Pvx::RootKeyProviderComponent>(registry, Pvx::ROOT_KEY_PROVIDER_COMPONENT);
      parents.push_back(host.GetRootItemKey());
      parentTypeIds.push_back(parents.front().GetType());
    }

    const Zmk::ItemKey& key = settings_.rootItemKey;
    auto item = std::make_unique<VirtualItem>(key, std::move(parents), Zmk::ItemName(settings_.displayName), nullptr);
    auto type = std::make_shared<Zmk::ItemType>(key.GetType(), false, std::move(parentTypeIds), nullptr);
    auto strategy = std::make_unique<ConditionalProviderStrategy>(conditions_->CreateCondition(registry));
    auto content = std::make_unique<Pvx::OneItemContentProvider::Immediate>(std::move(item), std::move(type));
    return std::make_unique<Pvx::OneItemProvider>(std::move(content), std::move(strategy));
  }

  const VirtualRootSettings settings_;
  const std::shared_ptr<ConditionFactory> conditions_;
};

}  // namespace

std::unique_ptr<Core::Addon> MakeVirtualRootProviderAddon(const VirtualRootSettings& settings,
                                                          std::shared_ptr<ConditionFactory> conditions) {
  return std::make_unique<VirtualRootProviderAddon>(settings, std::move(conditions));
}

}  // namespace PvxVirtualRootProvider
