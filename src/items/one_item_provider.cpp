#include "items/one_item_provider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "async/action_with_data.h"
#include "async/future.h"
#include "async/immediate_result.h"
#include "async/journal.h"
#include "async/life_cycle_completion.h"
#include "async/synchronous_action.h"
#include "items/error_codes.h"
#include "items/idle_subscription.h"

namespace Vosk::Pvx {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/providers/common/impl/one_item_provider",
                                    0x3b7c51e2d90a46f8};

using ItemSlot = std::shared_ptr<Zmk::Item>;

/// Puts the content provider's item into the slot.
class ItemBridge final : public Zmk::ItemConsumer {
 public:
  explicit ItemBridge(ItemSlot& slot) : slot_(slot) {}

  bool Consume(std::unique_ptr<Zmk::Item> item) override {
    slot_ = std::move(item);
    return true;
  }

 private:
  ItemSlot& slot_;
};

std::shared_ptr<Async::Job> FetchItem(OneItemProvider::ContentProvider& content, ItemSlot& slot,
                                      Async::ActionHandler& handler) {
  const auto bridge = std::make_shared<ItemBridge>(slot);
  return Async::AttachLifeCycleCompletion([&] { return content.GetItem(*bridge, handler); }, bridge);
}

/// Fetches the item and then calls `answer` with it, as one operation.
template <typename Answer>
std::shared_ptr<Async::Job> RunRequest(OneItemProvider::ContentProvider& content, Async::ActionHandler& handler,
                                       Answer answer) {
  Async::Journal journal;
  const Async::Future<ItemSlot> item;
  journal.Add(Async::MakeActionWithData(
      [&content, &slot = *item.GetSlot()](Async::ActionHandler& step) { return FetchItem(content, slot, step); },
      item.GetSlot()));
  journal.Add(Async::MakeSynchronousAction([item, answer = std::move(answer)]() -> Common::Error {
    if (!*item.GetSlot())
      return {ERROR_NO_ITEM_SOURCE, Common::GetText(TEXT_NO_CONTENT), SOURCE.At("RunRequest", __LINE__)};
    return answer(item);
  }));
  return journal.Perform(handler);
}

bool HasParent(const Zmk::Item& item, const Zmk::ItemKey& key) {
  const std::vector<Zmk::ItemKey> parents = item.GetParents();
  return std::find(parents.begin(), parents.end(), key) != parents.end();
}

/// There is no further item that the consumer's answer could stop.
void ConsumeItemCopy(Zmk::ItemConsumer& consumer, const Zmk::Item& item) { consumer.Consume(item.Clone()); }

}  // namespace

OneItemProvider::OneItemProvider(std::unique_ptr<ContentProvider> content, std::unique_ptr<Strategy> strategy)
    : content_(std::move(content)), strategy_(std::move(strategy)) {}

std::shared_ptr<Async::Job> OneItemProvider::GetItemTypes(Zmk::ItemTypeConsumer& consumer,
                                                          Async::ActionHandler& handler) {
  return content_->GetItemTypes(consumer, handler);
}

std::shared_ptr<Async::Job> OneItemProvider::GetItem(const Zmk::ItemKey& key, const Options&,
                                                     Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return RunRequest(*content_, handler,
                    [this, key, &consumer](const Zmk::Item& item) { return strategy_->GetItem(item, key, consumer); });
}

std::shared_ptr<Async::Job> OneItemProvider::GetItemWithSubscription(
    const Zmk::ItemKey& key, const Options& options, Zmk::ItemConsumer& consumer,
    std::unique_ptr<Zmk::ItemUpdateSubscription>& subscription, Async::ActionHandler& handler) {
  subscription = std::make_unique<IdleSubscription>();
  return GetItem(key, options, consumer, handler);
}

std::shared_ptr<Async::Job> OneItemProvider::FindChild(const Zmk::ItemKey& parentKey, const Zmk::ItemName& name,
                                                       const Options&, Zmk::ItemConsumer& consumer,
                                                       Async::ActionHandler& handler) {
  return RunRequest(*content_, handler, [this, parentKey, name, &consumer](const Zmk::Item& item) {
    return strategy_->FindChild(item, parentKey, name, consumer);
  });
}

std::shared_ptr<Async::Job> OneItemProvider::GetChildren(const Zmk::ItemKey& parentKey, const Options&,
                                                         Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return RunRequest(*content_, handler, [this, parentKey, &consumer](const Zmk::Item& item) {
    return strategy_->GetChildren(item, parentKey, consumer);
  });
}

std::shared_ptr<Async::Job> OneItemProvider::GetChildrenWithSubscription(
    const Zmk::ItemKey& parentKey, const Options& options, Zmk::ItemConsumer& consumer,
    std::unique_ptr<Zmk::ItemUpdateSubscription>& subscription, Async::ActionHandler& handler) {
  subscription = std::make_unique<IdleSubscription>();
  return GetChildren(parentKey, options, consumer, handler);
}

namespace OneItemContentProvider {

Immediate::Immediate(std::unique_ptr<Zmk::Item> item, std::shared_ptr<Zmk::ItemType> type)
    : item_(std::move(item)), type_(std::move(type)) {}

std::shared_ptr<Async::Job> Immediate::GetItemTypes(Zmk::ItemTypeConsumer& consumer, Async::ActionHandler& handler) {
  consumer.Consume(type_);
  return Async::CompleteWithSuccess(handler);
}

std::shared_ptr<Async::Job> Immediate::GetItem(Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) {
  ConsumeItemCopy(consumer, *item_);
  return Async::CompleteWithSuccess(handler);
}

}  // namespace OneItemContentProvider

namespace OneItemProviderStrategy {

Common::Error Generic::GetItem(const Zmk::Item& item, const Zmk::ItemKey& key, Zmk::ItemConsumer& consumer) const {
  if (item.GetKey() == key)
    ConsumeItemCopy(consumer, item);
  return Common::Success;
}

Common::Error Generic::FindChild(const Zmk::Item& item, const Zmk::ItemKey& parentKey, const Zmk::ItemName& name,
                                 Zmk::ItemConsumer& consumer) const {
  if (HasParent(item, parentKey) && item.GetUriName() == name.GetText())
    ConsumeItemCopy(consumer, item);
  return Common::Success;
}

Common::Error Generic::GetChildren(const Zmk::Item& item, const Zmk::ItemKey& parentKey,
                                   Zmk::ItemConsumer& consumer) const {
  if (HasParent(item, parentKey))
    ConsumeItemCopy(consumer, item);
  return Common::Success;
}

}  // namespace OneItemProviderStrategy
}  // namespace Vosk::Pvx
