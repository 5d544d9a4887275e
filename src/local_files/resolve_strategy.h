#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/non_copyable.h"
#include "items/item_iterator.h"
#include "items/item_provider.h"
#include "kiv/unit_factory.h"
#include "local_files/entries.h"

namespace PvxFileItemProvider {

using Vosk::Pvx::ItemIterator;
using Vosk::Zmk::Item;
using Vosk::Zmk::ItemKey;

using Options = Vosk::Zmk::ItemProvider::Options;

/// Gives keys and entries their meaning, for the provider and its iterators. Failures are thrown as `Common::Error`.
/// It never changes, so any thread may call. Must be owned by a shared pointer, since its iterators keep it alive.
class ResolveStrategy : Common::NonCopyable, public std::enable_shared_from_this<ResolveStrategy> {
 public:
  virtual ~ResolveStrategy() = default;

  virtual void EnumerateItemTypes(Vosk::Zmk::ItemTypeConsumer& consumer) const = 0;
  virtual Common::String GetLocalId(const VfsEntry& entry, const ItemKey& parentKey) const = 0;
  virtual std::string GetItemTypeId(const VfsEntry& entry) const = 0;

  /// The native path that the key stands for.
  virtual Common::String GetPath(const ItemKey& key) const = 0;

  /// Returns for a root type or a type whose items may hold others, and throws `ERROR_PARENT_TYPE_NOT_SUPPORTED` for
  /// any other id: a leaf type such as that of files, an unknown id or the empty one.
  virtual void EnsureParentTypeSupported(const std::string& typeId) const = 0;

  /// The keys of the root items.
  virtual std::vector<ItemKey> GetParentKeys() const = 0;

  /// The key of the item that *holds* the entry.
  virtual ItemKey GetItemKey(const std::shared_ptr<VfsEntry>& entry) const = 0;

  /// Adds the strategy's own attributes to those read from the entry.
  virtual void BuildAttributes(const ItemKey& itemKey, const ItemKey& secondKey,
                               std::unique_ptr<Kiv::Construction::Unit>& attributes,
                               Kiv::Construction::UnitFactory* unitFactory) const = 0;

  /// `folder` is the entry of `path`. The result may be empty.
  virtual std::unique_ptr<VfsFolderListing> OpenListing(const Common::String& path, VfsEntry& folder) const = 0;

  virtual std::shared_ptr<Vfs> GetVfs(const VfsRegistryHelper& registry, const Common::String& path,
                                      const CredentialPair& credentials) const = 0;

  /// An iterator over the one item of the key.
  virtual std::unique_ptr<ItemIterator> CreateResolveChildIterator(std::shared_ptr<Vfs> vfs,
                                                                   Kiv::Construction::UnitFactory* unitFactory,
                                                                   const Common::String& path, const ItemKey& key,
                                                                   const Options& options) = 0;

  virtual std::unique_ptr<ItemIterator> CreateChildrenIterator(std::shared_ptr<Vfs> vfs,
                                                               Kiv::Construction::UnitFactory* unitFactory,
                                                               const ItemKey& parentKey, const Common::String& path,
                                                               const Options& options) = 0;

  /// True to distrust the type in a requested key, and ask `GetItemTypeId` instead.
  virtual bool ResolvesTypeFromEntry(const std::string& typeId) const = 0;
};

}  // namespace PvxFileItemProvider
