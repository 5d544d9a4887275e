#include "local_files/file_item_provider.h"

#include <cstdint>
#include <utility>

#include "async/life_cycle_completion.h"
#include "items/idle_subscription.h"
#include "items/item_providing_work.h"
#include "local_files/error_codes.h"
#include "local_files/listing_limits.h"
#include "local_files/paged_iteration.h"
#include "local_files/requests.h"
#include "local_files/restraining_item_consumer.h"

namespace PvxFileItemProvider {
namespace {

using Vosk::Pvx::ItemsProvidingWork;
using Vosk::Zmk::ItemConsumer;
using Vosk::Zmk::ItemUpdateSubscription;
using Vosk::Zmk::RestrainingItemConsumer;

constexpr Common::SourceFile SOURCE{
    "enterprise/managers/vosk/providers/file_item_provider/common/impl/file_item_provider", 0xadd44006bc96495a};

/// Ends after a limited number of another iterator's answers.
class RestrainingItemIterator final : public ItemIterator {
 public:
  RestrainingItemIterator(std::uint32_t limit, std::unique_ptr<ItemIterator> inner)
      : limit_(limit), inner_(std::move(inner)) {}

  Common::Error Next(std::unique_ptr<Item>& item) override {
    item.reset();
    if (count_ == limit_)
      return Common::Success;
    Common::Error result = inner_->Next(item);
    ++count_;  // Only now: a call that throws must leave room for the error item that follows it.
    return result;
  }

 private:
  const std::uint32_t limit_;
  const std::unique_ptr<ItemIterator> inner_;
  std::uint32_t count_ = 0;
};

/// Leaves to the next page the item that a cancel kept from the consumer.
class FirstPageWork final : public ItemsProvidingWork {
 public:
  FirstPageWork(const std::shared_ptr<PagedItemIterator>& pages, std::shared_ptr<ItemConsumer> consumer)
      : ItemsProvidingWork(pages, std::move(consumer)), pages_(*pages) {}

 private:
  void GiveBackItem(std::unique_ptr<Item> item) noexcept override { pages_.PutBack(std::move(item)); }

  PagedItemIterator& pages_;
};

}  // namespace

FileItemProvider::FileItemProvider(Async::Service* service, Kiv::Construction::UnitFactory* unitFactory,
                                   std::shared_ptr<ResolveStrategy> strategy)
    : service_(service), unitFactory_(unitFactory), strategy_(std::move(strategy)) {}

std::shared_ptr<Async::Job> FileItemProvider::GetItemTypes(Vosk::Zmk::ItemTypeConsumer& consumer,
                                                           Async::ActionHandler& handler) {
  strategy_->EnumerateItemTypes(consumer);
  return Async::CompleteWithSuccess(handler);
}

std::shared_ptr<Async::Job> FileItemProvider::GetItem(const ItemKey& key, const Options& options,
                                                      ItemConsumer& consumer, Async::ActionHandler& handler) {
  return StartRequest(handler, [&] {
    const Common::String& path = key.GetLocalID();
    auto vfs = strategy_->GetVfs(registry_, path, GetCredentials(path, options));
    auto iterator = strategy_->CreateResolveChildIterator(std::move(vfs), unitFactory_, path, key, options);
    return StartWork(service_, std::make_unique<ItemsProvidingWork>(std::move(iterator), consumer), handler);
  });
}

std::shared_ptr<Async::Job> FileItemProvider::GetItemWithSubscription(
    const ItemKey& key, const Options& options, ItemConsumer& consumer,
    std::unique_ptr<ItemUpdateSubscription>& subscription, Async::ActionHandler& handler) {
  subscription = std::make_unique<Vosk::Pvx::IdleSubscription>();
  return GetItem(key, options, consumer, handler);
}

std::shared_ptr<Async::Job> FileItemProvider::FindChild(const ItemKey&, const Vosk::Zmk::ItemName&, const Options&,
                                                        ItemConsumer&, Async::ActionHandler& handler) {
  return Async::CompleteImmediately(
      {ERROR_OPERATION_NOT_SUPPORTED, Common::GetText(TEXT_OPERATION_NOT_SUPPORTED), SOURCE.At("FindChild", 144)},
      handler);
}

std::shared_ptr<Async::Job> FileItemProvider::GetChildren(const ItemKey& parentKey, const Options& options,
                                                          ItemConsumer& consumer, Async::ActionHandler& handler) {
  return StartRequest(handler, [&] {
    std::shared_ptr<ItemIterator> children = CreateChildrenIterator(parentKey, options);
    return RunChildrenWork<ItemsProvidingWork>(std::move(children), consumer, handler);
  });
}

std::shared_ptr<Async::Job> FileItemProvider::GetChildrenWithSubscription(
    const ItemKey& parentKey, const Options& options, ItemConsumer& consumer,
    std::unique_ptr<ItemUpdateSubscription>& subscription, Async::ActionHandler& handler) {
  return StartRequest(handler, [&] {
    auto pages = std::make_shared<PagedItemIterator>(CreateChildrenIterator(parentKey, options), ITEMS_PER_PAGE);
    subscription = std::make_unique<PagedItemSubscription>(service_, pages);
    return RunChildrenWork<FirstPageWork>(std::move(pages), consumer, handler);
  });
}

CredentialPair FileItemProvider::GetCredentials(const Common::String&, const Options&) const { return {}; }

void FileItemProvider::RegisterVfs(const std::shared_ptr<FileManagement::Addon::VfsProvider>& provider) {
  registry_.RegisterVfs(provider);
}

std::unique_ptr<ItemIterator> FileItemProvider::CreateChildrenIterator(const ItemKey& parentKey,
                                                                       const Options& options) const {
  strategy_->EnsureParentTypeSupported(parentKey.GetType());
  const Common::String path = strategy_->GetPath(parentKey);
  auto vfs = registry_.GetVfs(path, GetCredentials(path, options));
  return std::make_unique<RestrainingItemIterator>(
      MAX_LISTED_ITEMS, strategy_->CreateChildrenIterator(std::move(vfs), unitFactory_, parentKey, path, options));
}

template <typename Work, typename Iterator>
std::shared_ptr<Async::Job> FileItemProvider::RunChildrenWork(std::shared_ptr<Iterator> iterator,
                                                              ItemConsumer& consumer,
                                                              Async::ActionHandler& handler) const {
  const auto restraining = std::make_shared<RestrainingItemConsumer>(MAX_LISTED_ITEMS, consumer);
  return Async::AttachLifeCycleCompletion(
      [&] { return StartWork(service_, std::make_unique<Work>(std::move(iterator), restraining), handler); },
      restraining);
}

}  // namespace PvxFileItemProvider
