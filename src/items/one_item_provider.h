#pragma once

#include <memory>

#include "async/action.h"
#include "common/error.h"
#include "common/non_copyable.h"
#include "items/item.h"
#include "items/item_provider.h"
#include "items/item_type.h"

namespace Vosk::Pvx {

/// Serves one item: each request fetches it from the content provider, and lets the strategy decide whether it is the
/// answer. Options are not read and subscriptions are idle. Any number of requests may be under way together, on any
/// threads.
///
/// The caller keeps the job until the handler has been completed. A failure of either step reaches the handler as a
/// journal delivers it; a content provider that succeeds without an item fails the request with `ERROR_NO_ITEM_SOURCE`.
class OneItemProvider final : public Zmk::ItemProvider {
 public:
  /// Its operations complete and are cancelled like those of a provider.
  class ContentProvider : Common::NonCopyable {
   public:
    virtual ~ContentProvider() = default;

    virtual std::shared_ptr<Async::Job> GetItemTypes(Zmk::ItemTypeConsumer& consumer,
                                                     Async::ActionHandler& handler) = 0;

    /// Passes one item, or fails.
    virtual std::shared_ptr<Async::Job> GetItem(Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) = 0;
  };

  /// Delivers what answers a request before it returns, on the thread that completed the fetch of `item`.
  class Strategy : Common::NonCopyable {
   public:
    virtual ~Strategy() = default;

    virtual Common::Error GetItem(const Zmk::Item& item, const Zmk::ItemKey& key,
                                  Zmk::ItemConsumer& consumer) const = 0;
    virtual Common::Error FindChild(const Zmk::Item& item, const Zmk::ItemKey& parentKey, const Zmk::ItemName& name,
                                    Zmk::ItemConsumer& consumer) const = 0;
    virtual Common::Error GetChildren(const Zmk::Item& item, const Zmk::ItemKey& parentKey,
                                      Zmk::ItemConsumer& consumer) const = 0;
  };

  OneItemProvider(std::unique_ptr<ContentProvider> content, std::unique_ptr<Strategy> strategy);

  std::shared_ptr<Async::Job> GetItemTypes(Zmk::ItemTypeConsumer& consumer, Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetItem(const Zmk::ItemKey& key, const Options& options, Zmk::ItemConsumer& consumer,
                                      Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetItemWithSubscription(const Zmk::ItemKey& key, const Options& options,
                                                      Zmk::ItemConsumer& consumer,
                                                      std::unique_ptr<Zmk::ItemUpdateSubscription>& subscription,
                                                      Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> FindChild(const Zmk::ItemKey& parentKey, const Zmk::ItemName& name,
                                        const Options& options, Zmk::ItemConsumer& consumer,
                                        Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetChildren(const Zmk::ItemKey& parentKey, const Options& options,
                                          Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetChildrenWithSubscription(const Zmk::ItemKey& parentKey, const Options& options,
                                                          Zmk::ItemConsumer& consumer,
                                                          std::unique_ptr<Zmk::ItemUpdateSubscription>& subscription,
                                                          Async::ActionHandler& handler) override;

 private:
  const std::unique_ptr<ContentProvider> content_;
  const std::unique_ptr<Strategy> strategy_;
};

namespace OneItemContentProvider {

/// Holds the item in memory, and passes a clone of it before it returns.
class Immediate final : public OneItemProvider::ContentProvider {
 public:
  Immediate(std::unique_ptr<Zmk::Item> item, std::shared_ptr<Zmk::ItemType> type);

  std::shared_ptr<Async::Job> GetItemTypes(Zmk::ItemTypeConsumer& consumer, Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetItem(Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) override;

 private:
  const std::unique_ptr<const Zmk::Item> item_;
  const std::shared_ptr<Zmk::ItemType> type_;
};

}  // namespace OneItemContentProvider

namespace OneItemProviderStrategy {

/// Delivers a clone of the item when its key, or one of its parents, is the one asked for; `FindChild` also compares
/// the URI name, not the display name. Never fails.
class Generic : public OneItemProvider::Strategy {
 public:
  Common::Error GetItem(const Zmk::Item& item, const Zmk::ItemKey& key, Zmk::ItemConsumer& consumer) const override;
  Common::Error FindChild(const Zmk::Item& item, const Zmk::ItemKey& parentKey, const Zmk::ItemName& name,
                          Zmk::ItemConsumer& consumer) const override;
  Common::Error GetChildren(const Zmk::Item& item, const Zmk::ItemKey& parentKey,
                            Zmk::ItemConsumer& consumer) const override;
};

}  // namespace OneItemProviderStrategy
}  // namespace Vosk::Pvx
