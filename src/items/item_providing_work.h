#pragma once

#include <memory>

#include "async/work.h"
#include "common/error.h"
#include "items/item.h"
#include "items/item_iterator.h"

namespace Vosk::Pvx {

/// Hands items over one to a quantum, so that a cancel takes effect between two of them.
class ItemsProvidingWorkBase : public Async::QuantumWork {
 protected:
  /// Runs until the iterator ends or fails, the processor fails, or `ProvideItem` asks to stop. Exceptions pass.
  Common::Error ProvideItems(Async::QuantumProcessor& processor, ItemIterator& iterator);

  virtual Common::Error ProvideItem(std::unique_ptr<Zmk::Item> item, bool& stop) = 0;

  /// Receives the item that had been taken from the iterator when a cancel kept its quantum from running. It is
  /// dropped, unless a work whose iterator is read on afterwards overrides this.
  virtual void GiveBackItem(std::unique_ptr<Zmk::Item>) noexcept {}
};

/// Feeds a consumer from an iterator. Construction throws `ERROR_NO_ITEM_SOURCE` when the iterator is null.
class ItemsProvidingWork : public ItemsProvidingWorkBase {
 public:
  /// These two leave it to the caller to keep the consumer alive while the work runs.
  ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator, Zmk::ItemConsumer& consumer);
  ItemsProvidingWork(std::unique_ptr<ItemIterator> iterator, Zmk::ItemConsumer& consumer);

  /// Keeps the consumer, which must not be null, alive.
  ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator, std::shared_ptr<Zmk::ItemConsumer> consumer);

  Common::Error Execute(Async::QuantumProcessor& processor) override;

 protected:
  Common::Error ProvideItem(std::unique_ptr<Zmk::Item> item, bool& stop) override;

 private:
  Zmk::ItemConsumer& consumer_;
  std::shared_ptr<ItemIterator> iterator_;
  std::shared_ptr<Zmk::ItemConsumer> consumerShare_;
};

}  // namespace Vosk::Pvx
