#pragma once

#include <memory>

#include "async/action.h"
#include "common/non_copyable.h"
#include "items/item.h"
#include "items/item_key.h"
#include "items/item_type.h"
#include "kiv/view.h"

namespace Vosk::Zmk {

/// What follows a request's first answer: further items, or changes. May outlive its provider.
class ItemUpdateSubscription : Common::NonCopyable {
 public:
  virtual ~ItemUpdateSubscription() = default;

  /// Delivers what comes next and completes the handler. With nothing to come, that happens only once the job is
  /// cancelled. One call may run at a time, and none before the request that gave the subscription has completed.
  virtual std::shared_ptr<Async::Job> GetUpdates(ItemConsumer& consumer, Async::ActionHandler& handler) = 0;
};

/// A source of items.
///
/// Each request completes its handler exactly once, on any thread, before or after it returns; when the job is null,
/// that has already happened. The consumer and the provider must outlive the completion. Keys and names are borrowed
/// for the call only. The options may be null; the request and its subscription may keep a share and read them later,
/// on another thread, so they must not change. Finding nothing is no failure.
class ItemProvider : Common::NonCopyable {
 public:
  using Options = std::shared_ptr<const Kiv::View::Unit>;

  virtual ~ItemProvider() = default;

  virtual std::shared_ptr<Async::Job> GetItemTypes(ItemTypeConsumer& consumer, Async::ActionHandler& handler) = 0;

  virtual std::shared_ptr<Async::Job> GetItem(const ItemKey& key, const Options& options, ItemConsumer& consumer,
                                              Async::ActionHandler& handler) = 0;

  /// Replaces `subscription` before anything is delivered.
  virtual std::shared_ptr<Async::Job> GetItemWithSubscription(const ItemKey& key, const Options& options,
                                                              ItemConsumer& consumer,
                                                              std::unique_ptr<ItemUpdateSubscription>& subscription,
                                                              Async::ActionHandler& handler) = 0;

  virtual std::shared_ptr<Async::Job> FindChild(const ItemKey& parentKey, const ItemName& name, const Options& options,
                                                ItemConsumer& consumer, Async::ActionHandler& handler) = 0;

  virtual std::shared_ptr<Async::Job> GetChildren(const ItemKey& parentKey, const Options& options,
                                                  ItemConsumer& consumer, Async::ActionHandler& handler) = 0;

  /// Replaces `subscription` before anything is delivered. Some of the children may be left to it.
  virtual std::shared_ptr<Async::Job> GetChildrenWithSubscription(const ItemKey& parentKey, const Options& options,
                                                                  ItemConsumer& consumer,
                                                                  std::unique_ptr<ItemUpdateSubscription>& subscription,
                                                                  Async::ActionHandler& handler) = 0;
};

}  // namespace Vosk::Zmk
