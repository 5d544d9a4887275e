#pragma once

#include <cstdint>
#include <memory>

#include "async/service.h"
#include "items/idle_subscription.h"
#include "items/item_iterator.h"
#include "items/item_provider.h"

namespace PvxFileItemProvider {

/// Ends after each page of another iterator's items, and goes on when the next page is started.
/// One page is read at a time.
class PagedItemIterator final : public Vosk::Pvx::ItemIterator {
 public:
  /// The first page is started.
  PagedItemIterator(std::unique_ptr<Vosk::Pvx::ItemIterator> inner, std::uint32_t pageSize);

  /// `item` must arrive empty. After a failure the inner iterator is asked again.
  Common::Error Next(std::unique_ptr<Vosk::Zmk::Item>& item) override;

  bool IsPageFull() const { return count_ == pageSize_; }
  void StartPage() { count_ = 0; }

  /// Does not look ahead: after the last item it takes one more `Next` to turn false.
  bool HasMore() const { return hasMore_; }

  /// Takes back the item yielded last, which reached nobody, to yield it again.
  void PutBack(std::unique_ptr<Vosk::Zmk::Item> item) noexcept;

 private:
  void FetchOne(std::unique_ptr<Vosk::Zmk::Item>& item);

  const std::unique_ptr<Vosk::Pvx::ItemIterator> inner_;
  const std::uint32_t pageSize_;
  std::uint32_t count_ = 0;
  bool hasMore_ = true;
  std::unique_ptr<Vosk::Zmk::Item> putBack_;
};

/// Delivers the pages after the first, and is idle once they are used up. May be released while a page is under way.
class PagedItemSubscription final : public Vosk::Zmk::ItemUpdateSubscription {
 public:
  PagedItemSubscription(Async::Service* service, std::shared_ptr<PagedItemIterator> iterator);

  /// Call it only after the handler of the page before has been completed. A page that has begun is delivered whole:
  /// neither the consumer's answer nor a cancel stops it.
  std::shared_ptr<Async::Job> GetUpdates(Vosk::Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) override;

 private:
  std::shared_ptr<Async::Job> StartPageWork(Vosk::Zmk::ItemConsumer& consumer, Async::ActionHandler& handler);

  Async::Service* const service_;
  Vosk::Pvx::IdleSubscription idle_;
  const std::shared_ptr<PagedItemIterator> iterator_;
};

}  // namespace PvxFileItemProvider
