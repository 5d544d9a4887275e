#include "items/item_providing_work.h"

#include <utility>

#include "items/error_codes.h"

namespace Vosk::Pvx {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/providers/common/impl/item_providing_work",
                                    0xa4a4a00d9ec24c7f};

}  // namespace

Common::Error ItemsProvidingWorkBase::ProvideItems(Async::QuantumProcessor& processor, ItemIterator& iterator) {
  for (bool stop = false; !stop;) {
    std::unique_ptr<Zmk::Item> item;
    if (Common::Error result = iterator.Next(item); result.Failed() || !item)
      return result;

    auto provide = [&] { return ProvideItem(std::move(item), stop); };
    Async::QuantumRefAdaptor quantum(provide);
    Common::Error result = processor.Process(quantum);
    if (item)
      GiveBackItem(std::move(item));
    if (result.Failed())
      return result;
  }
  return Common::Success;
}

ItemsProvidingWork::ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator, Zmk::ItemConsumer& consumer)
    : consumer_(consumer), iterator_(std::move(iterator)) {
  if (!iterator_)
    throw Common::Error(ERROR_NO_ITEM_SOURCE, SOURCE.At("ItemsProvidingWork", 70));
}

ItemsProvidingWork::ItemsProvidingWork(std::unique_ptr<ItemIterator> iterator, Zmk::ItemConsumer& consumer)
    : consumer_(consumer), iterator_(std::move(iterator)) {
  if (!iterator_)
    throw Common::Error(ERROR_NO_ITEM_SOURCE, SOURCE.At("ItemsProvidingWork", 80));
}

ItemsProvidingWork::ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator,
                                       std::shared_ptr<Zmk::ItemConsumer> consumer)
    : ItemsProvidingWork(std::move(iterator), *consumer) {
  consumerShare_ = std::move(consumer);
}

Common::Error ItemsProvidingWork::Execute(Async::QuantumProcessor& processor) {
  return ProvideItems(processor, *iterator_);
}

Common::Error ItemsProvidingWork::ProvideItem(std::unique_ptr<Zmk::Item> item, bool& stop) {
  stop = consumer_.Consume(std::move(item));
  return Common::Success;
}

}  // namespace Vosk::Pvx
