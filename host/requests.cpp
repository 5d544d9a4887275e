/*
 * Turns asynchronous item requests into blocking calls. Each request wraps the caller's callback
 * in a consumer on its own stack and starts the operation through `Await`, which sleeps until the
 * handler has been completed and returns the result that it was given.
 */
#include "host/requests.h"

#include <utility>

#include "common/event.h"

namespace Host {
namespace {

using Vosk::Zmk::ItemKey;
using Vosk::Zmk::ItemProvider;

class WaitingHandler final : public Async::ActionHandler {
 public:
  void Completed(const Common::Error& result) override {
    // Stored before the event is set, because the waiter reads it without a lock as soon as it
    // wakes.
    result_ = result;
    completed_.Set();
  }

  Common::Error Wait() {
    completed_.WaitForever();
    return result_;
  }

 private:
  Common::Event completed_{/*manualReset=*/true, /*signalled=*/false};
  Common::Error result_;
};

class CountingConsumer final : public Vosk::Zmk::ItemConsumer {
 public:
  explicit CountingConsumer(const ItemCallback& onItem) : onItem_(onItem) {}

  bool Consume(std::unique_ptr<Vosk::Zmk::Item> item) override {
    ++count_;
    onItem_(std::move(item));
    return false;
  }

  // Resets the count as well, so each turn of the loop in `ListInPages` sees the last page alone.
  std::size_t TakeCount() { return std::exchange(count_, 0); }

 private:
  const ItemCallback& onItem_;
  std::size_t count_ = 0;
};

}  // namespace

Common::Error Await(const std::function<std::shared_ptr<Async::Job>(Async::ActionHandler&)>& start) {
  WaitingHandler handler;
  // Held in a local until `Wait` returns, as the job must outlive the operation.
  const std::shared_ptr<Async::Job> job = start(handler);
  return handler.Wait();
}

Common::Error Resolve(ItemProvider& provider, const ItemKey& key, const ItemCallback& onItem) {
  CountingConsumer consumer(onItem);
  return Await([&](Async::ActionHandler& handler) { return provider.GetItem(key, nullptr, consumer, handler); });
}

Common::Error List(ItemProvider& provider, const ItemKey& parent, const Options& options, const ItemCallback& onItem) {
  CountingConsumer consumer(onItem);
  return Await([&](Async::ActionHandler& handler) { return provider.GetChildren(parent, options, consumer, handler); });
}

Common::Error ListInPages(ItemProvider& provider, const ItemKey& parent, const Options& options,
                          const ItemCallback& onItem) {
  CountingConsumer consumer(onItem);
  std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> pages;
  Common::Error result = Await([&](Async::ActionHandler& handler) {
    return provider.GetChildrenWithSubscription(parent, options, consumer, pages, handler);
  });
  // Pages of 100, 100 and 40 items lead to two calls of `GetUpdates`. The failure is tested first,
  // so `pages` is not touched after a failed request.
  while (!result.Failed() && consumer.TakeCount() == PAGE_ITEMS)
    result = Await([&](Async::ActionHandler& handler) { return pages->GetUpdates(consumer, handler); });
  return result;
}

}  // namespace Host
