/*
 * Splits one long listing into pages, each delivered to a consumer as one piece of asynchronous
 * work. The iterator keeps the position, and the subscription and its work share it, so each
 * request goes on where the last one stopped. With pages of 100 and 250 items, the two requests
 * after the first page deliver 100 and 50; the second also meets the end, and later requests go to
 * the idle subscription.
 */
#include "local_files/paged_iteration.h"

#include <utility>

#include "local_files/requests.h"

namespace PvxFileItemProvider {
namespace {

using Vosk::Zmk::Item;
using Vosk::Zmk::ItemConsumer;

/// Delivers one page in one quantum.
class PagedItemIterationWork final : public Async::QuantumWork {
 public:
  PagedItemIterationWork(ItemConsumer& consumer, std::shared_ptr<PagedItemIterator> iterator)
      : consumer_(consumer), iterator_(std::move(iterator)) {}

  Common::Error Execute(Async::QuantumProcessor& processor) override {
    auto deliverPage = [this] { return DeliverPage(); };
    Async::QuantumRefAdaptor quantum(deliverPage);
    return processor.Process(quantum);
  }

 private:
  Common::Error DeliverPage() {
    // Without this the count of the page before would still be full, and the loop would deliver
    // nothing.
    iterator_->StartPage();
    while (!iterator_->IsPageFull() && iterator_->HasMore()) {
      std::unique_ptr<Item> item;
      // Items already consumed stay delivered, and `hasMore_` stays true, so a later request can
      // go on.
      if (Common::Error result = iterator_->Next(item); result.Failed())
        return result;
      if (item)
        consumer_.Consume(std::move(item));
    }
    return Common::Success;
  }

  ItemConsumer& consumer_;
  const std::shared_ptr<PagedItemIterator> iterator_;
};

}  // namespace

PagedItemIterator::PagedItemIterator(std::unique_ptr<Vosk::Pvx::ItemIterator> inner, std::uint32_t pageSize)
    : inner_(std::move(inner)), pageSize_(pageSize) {}

Common::Error PagedItemIterator::Next(std::unique_ptr<Item>& item) {
  // A full page looks like the end to the caller: success, with `item` left as it came.
  if (IsPageFull())
    return Common::Success;
  try {
    FetchOne(item);
  } catch (const Common::Error& error) {
    return error;
  }
  ++count_;
  // Only an empty item from the inner iterator ends the listing, not a full page.
  if (!item)
    hasMore_ = false;
  return Common::Success;
}

void PagedItemIterator::PutBack(std::unique_ptr<Item> item) noexcept {
  putBack_ = std::move(item);
  // Reopens the page, for example from 100 to 99. Call it before the next `StartPage`, or the
  // unsigned count would wrap below 0.
  --count_;
}

void PagedItemIterator::FetchOne(std::unique_ptr<Item>& item) {
  // The move also empties `putBack_`, so the item is yielded again just once.
  item = std::move(putBack_);
  if (!item)
    Common::ThrowIfFailed(inner_->Next(item));
}

PagedItemSubscription::PagedItemSubscription(Async::Service* service, std::shared_ptr<PagedItemIterator> iterator)
    : service_(service), iterator_(std::move(iterator)) {}

std::shared_ptr<Async::Job> PagedItemSubscription::GetUpdates(ItemConsumer& consumer, Async::ActionHandler& handler) {
  return StartRequest(handler, [&] {
    return iterator_->HasMore() ? StartPageWork(consumer, handler) : idle_.GetUpdates(consumer, handler);
  });
}

std::shared_ptr<Async::Job> PagedItemSubscription::StartPageWork(ItemConsumer& consumer,
                                                                 Async::ActionHandler& handler) {
  return StartWork(service_, std::make_unique<PagedItemIterationWork>(consumer, iterator_), handler);
}

}  // namespace PvxFileItemProvider
