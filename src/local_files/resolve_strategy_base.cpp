/*
 * Holds what resolve strategies have in common: the root keys with their types, the root path and
 * the attribute builder. A key's type decides how it is read: root types stand for the root path,
 * others for the path in their local id. Derived strategies supply the type decisions, such as
 * `IsContainerType`, and can extend the attributes through `OnAttributesBuilt`. The iterators made
 * here get a shared pointer to the strategy and call back into it.
 */
#include "local_files/resolve_strategy_base.h"

#include <algorithm>
#include <utility>

#include "local_files/error_codes.h"
#include "local_files/item_iterators.h"

namespace PvxFileItemProvider {
namespace {

constexpr Common::SourceFile SOURCE{
    "enterprise/managers/vosk/providers/file_item_provider/common/impl/resolve_strategy_base", 0x25977b071b0e04a9};

// Keeps the order of the keys and any duplicates, which do no harm to the search in `IsRootType`.
std::vector<std::string> TypeIdsOf(const std::vector<ItemKey>& keys) {
  std::vector<std::string> typeIds;
  for (const ItemKey& key : keys)
    typeIds.push_back(key.GetType());
  return typeIds;
}

}  // namespace

ResolveStrategyBase::ResolveStrategyBase(const std::vector<ItemKey>& rootKeys, Common::String rootPath,
                                         std::shared_ptr<Vosk::Pvx::ItemAttributeBuilder> attributeBuilder)
    : rootKeys_(rootKeys),
      rootTypeIds_(TypeIdsOf(rootKeys)),
      rootPath_(std::move(rootPath)),
      attributeBuilder_(std::move(attributeBuilder)) {}

Common::String ResolveStrategyBase::GetPath(const ItemKey& key) const {
  // The local id of a root key is not looked at. For "hxq::file::files_root" the result is the
  // root path, while a folder's key has its local id converted.
  return IsRootType(key.GetType()) ? GetRootPath() : ToNativePath(key.GetLocalID());
}

void ResolveStrategyBase::EnsureParentTypeSupported(const std::string& typeId) const {
  // Both tests are needed. In the local strategy "hxq::file::files_root" passes only the first and
  // "hxq::file::dir" only the second; "hxq::file::file" fails both and throws.
  if (!IsRootType(typeId) && !IsContainerType(typeId)) {
    throw Common::Error(ERROR_PARENT_TYPE_NOT_SUPPORTED, Common::GetText(TEXT_PARENT_TYPE_NOT_SUPPORTED),
                        SOURCE.At("EnsureParentTypeSupported", 72));
  }
}

void ResolveStrategyBase::BuildAttributes(const ItemKey& itemKey, const ItemKey& secondKey,
                                          std::unique_ptr<Kiv::Construction::Unit>& attributes,
                                          Kiv::Construction::UnitFactory* unitFactory) const {
  // `attributes` must already hold a unit. The hook runs second, so it sees what the builder
  // wrote, and it gets the owning pointer, so it can even replace the unit.
  attributeBuilder_->Build(*attributes);
  OnAttributesBuilt(itemKey, secondKey, attributes, unitFactory);
}

std::unique_ptr<VfsFolderListing> ResolveStrategyBase::OpenListing(const Common::String&, VfsEntry& folder) const {
  // The entry alone is enough here; the path is for strategies that override this.
  return OpenEntryListing(folder);
}

std::shared_ptr<Vfs> ResolveStrategyBase::GetVfs(const VfsRegistryHelper& registry, const Common::String& path,
                                                 const CredentialPair& credentials) const {
  return registry.GetVfs(ToNativePath(path), credentials);
}

std::unique_ptr<ItemIterator> ResolveStrategyBase::CreateResolveChildIterator(
    std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory, const Common::String& path,
    const ItemKey& key, const Options&) {
  // `shared_from_this` throws `std::bad_weak_ptr` if no shared pointer owns the strategy. The
  // options are not passed on, unlike for children.
  return std::make_unique<ResolveChildIterator>(std::move(vfs), unitFactory, shared_from_this(), path, key);
}

std::unique_ptr<ItemIterator> ResolveStrategyBase::CreateChildrenIterator(std::shared_ptr<Vfs> vfs,
                                                                          Kiv::Construction::UnitFactory* unitFactory,
                                                                          const ItemKey& parentKey,
                                                                          const Common::String& path,
                                                                          const Options& options) {
  return std::make_unique<ChildrenIterator>(std::move(vfs), unitFactory, shared_from_this(), parentKey, path, options);
}

bool ResolveStrategyBase::IsRootType(const std::string& typeId) const {
  // With no root keys this is false for every id, and `GetPath` then reads each key by its local
  // id.
  return std::find(rootTypeIds_.begin(), rootTypeIds_.end(), typeId) != rootTypeIds_.end();
}

}  // namespace PvxFileItemProvider
