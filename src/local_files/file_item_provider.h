#pragma once

#include <memory>

#include "async/service.h"
#include "items/item_provider.h"
#include "local_files/resolve_strategy.h"

namespace PvxFileItemProvider {

/// Presents the file systems that the host registers as items; what a key means is up to the strategy. Once they are
/// registered, requests may come from several threads at once.
///
/// A `Common::Error` before the work has started completes the handler within the call; any other exception reaches the
/// caller and leaves the handler alone. What fails later becomes an error item, the last, and the request succeeds.
/// The job may be released at any time.
class FileItemProvider : public Vosk::Zmk::ItemProvider, public FileManagement::Addon::VfsRegistry {
 public:
  /// The service and the factory must outlive the provider, its requests and its subscriptions. Without a service, a
  /// request for items fails with `ERROR_NO_SERVICE`.
  FileItemProvider(Async::Service* service, Kiv::Construction::UnitFactory* unitFactory,
                   std::shared_ptr<ResolveStrategy> strategy);

  std::shared_ptr<Async::Job> GetItemTypes(Vosk::Zmk::ItemTypeConsumer& consumer,
                                           Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetItem(const ItemKey& key, const Options& options, Vosk::Zmk::ItemConsumer& consumer,
                                      Async::ActionHandler& handler) override;

  /// The subscription is idle.
  std::shared_ptr<Async::Job> GetItemWithSubscription(const ItemKey& key, const Options& options,
                                                      Vosk::Zmk::ItemConsumer& consumer,
                                                      std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription>& subscription,
                                                      Async::ActionHandler& handler) override;

  /// Always fails with `ERROR_OPERATION_NOT_SUPPORTED`.
  std::shared_ptr<Async::Job> FindChild(const ItemKey& parentKey, const Vosk::Zmk::ItemName& name,
                                        const Options& options, Vosk::Zmk::ItemConsumer& consumer,
                                        Async::ActionHandler& handler) override;

  /// Delivers at most `MAX_LISTED_ITEMS`.
  std::shared_ptr<Async::Job> GetChildren(const ItemKey& parentKey, const Options& options,
                                          Vosk::Zmk::ItemConsumer& consumer, Async::ActionHandler& handler) override;

  /// Delivers the first `ITEMS_PER_PAGE` of the same items. The subscription goes on where that page ended, also when
  /// it was stopped or cancelled. `subscription` stays as it is when the parent or its path is refused.
  std::shared_ptr<Async::Job> GetChildrenWithSubscription(
      const ItemKey& parentKey, const Options& options, Vosk::Zmk::ItemConsumer& consumer,
      std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription>& subscription, Async::ActionHandler& handler) override;

  /// What the host's providers are to connect with; here both texts are empty.
  virtual CredentialPair GetCredentials(const Common::String& path, const Options& options) const;

  void RegisterVfs(const std::shared_ptr<FileManagement::Addon::VfsProvider>& provider) override;

 private:
  std::unique_ptr<ItemIterator> CreateChildrenIterator(const ItemKey& parentKey, const Options& options) const;

  /// `Work` is made from shares in the iterator and in a restraining consumer.
  template <typename Work, typename Iterator>
  std::shared_ptr<Async::Job> RunChildrenWork(std::shared_ptr<Iterator> iterator, Vosk::Zmk::ItemConsumer& consumer,
                                              Async::ActionHandler& handler) const;

  Async::Service* const service_;
  Kiv::Construction::UnitFactory* const unitFactory_;
  const std::shared_ptr<ResolveStrategy> strategy_;
  VfsRegistryHelper registry_;
};

/// The provider of this machine's own files.
class LocalFileItemProvider final : public FileItemProvider {
 public:
  using FileItemProvider::FileItemProvider;
};

}  // namespace PvxFileItemProvider
