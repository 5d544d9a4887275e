#include "local_files/item_iterators.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "common/uri/uri.h"
#include "items/error_item.h"
#include "kiv/value_getter.h"
#include "local_files/attribute_names.h"
#include "local_files/error_codes.h"

namespace PvxFileItemProvider {
namespace {

using Vosk::Zmk::ReadOnlyItem;

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/providers/file_item_provider/common/impl/item_iterators",
                                    0xf74a52761c03a7a8};

/// Its local id is no path, so its errors are not decorated.
constexpr std::string_view VIRTUAL_MACHINE_TYPE_ID = "hxq::vm::machine";

/// The scheme of the host's own locations, which carry the path in their query.
constexpr Common::StringView HOST_SCHEME = u"oxmu";

class FileProviderItem final : public ReadOnlyItem {
 public:
  using ReadOnlyItem::ReadOnlyItem;

  Common::String GetUriName() const override {
    return Uri::Escape(GetName().GetText(), Uri::KEEP_QUESTION_MARK | Uri::KEEP_COLON | Uri::KEEP_AMPERSAND |
                                                Uri::KEEP_EQUALS | Uri::KEEP_PLUS);
  }
};

ReadOnlyItem::SharedParents MakeParents(const ItemKey& parentKey) {
  return std::make_shared<const std::vector<ItemKey>>(1, parentKey);
}

std::unique_ptr<Item> MakeItem(const FileItemContext& context, ReadOnlyItem::SharedParents parents,
                               const std::shared_ptr<VfsEntry>& entry, std::string typeId) {
  ItemKey key(context.strategy->GetLocalId(*entry, context.parentKey), std::move(typeId));
  Vosk::Zmk::ItemName name(GetEntryName(*entry));
  auto attributes = BuildFileAttributes(context, key, entry, ItemKey());
  return std::make_unique<FileProviderItem>(std::move(key), std::move(parents), std::move(name), std::move(attributes));
}

Common::String PathToReport(const Common::String& path) {
  try {
    const Uri uri(path);
    return uri.scheme == HOST_SCHEME ? uri.query : path;
  } catch (const Common::Error&) {
    // A path need not be a URI, and the failure that is being reported matters more than this one.
    return path;
  }
}

/// False when the option is missing.
bool ReadFlag(const Kiv::ConstUnit& option) {
  if (!option.IsValid())
    return false;
  try {
    return Kiv::Util::GetValue<bool>(option.Get());
  } catch (const Common::Error& mismatch) {
    throw Common::WithCause(Kiv::MakeFailedToConvertError(option.GetPath()), mismatch);
  }
}

}  // namespace

FileItemIteratorBase::FileItemIteratorBase(std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory,
                                           std::shared_ptr<ResolveStrategy> strategy)
    : vfs_(std::move(vfs)), unitFactory_(unitFactory), strategy_(std::move(strategy)) {}

std::unique_ptr<Item> FileItemIteratorBase::DecorateError(const Common::Error& error, const Common::String& path,
                                                          const ItemKey& key) const {
  const Common::Error decorated =
      key.GetType() == VIRTUAL_MACHINE_TYPE_ID
          ? error
          : vfs_->DecorateWithPath(SOURCE.At("DecorateError", 216), error, PathToReport(path));
  return Vosk::Pvx::MakeErrorItem(decorated, {key}, *unitFactory_);
}

ResolveChildIterator::ResolveChildIterator(std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory,
                                           std::shared_ptr<ResolveStrategy> strategy, Common::String path, ItemKey key)
    : FileItemIteratorBase(std::move(vfs), unitFactory, std::move(strategy)),
      path_(std::move(path)),
      key_(std::move(key)) {}

Common::Error ResolveChildIterator::Next(std::unique_ptr<Item>& item) {
  item.reset();
  if (std::exchange(pending_, false)) {
    try {
      item = Resolve();
    } catch (const Common::Error& error) {
      item = DecorateError(error, path_, key_);
    }
  }
  return Common::Success;
}

ItemKey ResolveChildIterator::GetParentKey(const std::shared_ptr<VfsEntry>& entry) const {
  return strategy_->GetItemKey(entry);
}

void ResolveChildIterator::FindEntry(const Common::String& path, std::shared_ptr<VfsEntry>& out) const {
  Common::ThrowIfFailed(vfs_->GetEntry(path, out));
}

std::unique_ptr<Item> ResolveChildIterator::Resolve() const {
  std::shared_ptr<VfsEntry> entry;
  FindEntry(path_, entry);
  const FileItemContext context{GetParentKey(entry), strategy_, unitFactory_};
  const std::string& askedType = key_.GetType();
  return MakeItem(context, MakeParents(context.parentKey), entry,
                  strategy_->ResolvesTypeFromEntry(askedType) ? strategy_->GetItemTypeId(*entry) : askedType);
}

ChildrenIterator::ChildrenIterator(std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory,
                                   std::shared_ptr<ResolveStrategy> strategy, ItemKey parentKey, Common::String path,
                                   const Options& options)
    : FileItemIteratorBase(std::move(vfs), unitFactory, std::move(strategy)),
      context_{std::move(parentKey), strategy_, unitFactory_},
      parents_(MakeParents(context_.parentKey)),
      path_(std::move(path)),
      onlyDirOption_(Kiv::ConstUnit(options)[OPTION_ONLY_DIR]) {}

Common::Error ChildrenIterator::Next(std::unique_ptr<Item>& item) {
  item.reset();
  if (state_ == State::LISTING) {
    state_ = State::FAILED;  // Stays so unless the step comes to its end, whatever it throws.
    try {
      if (const auto entry = NextEntry())
        item = MakeFileProviderItem(entry);
      state_ = State::LISTING;
    } catch (const Common::Error& error) {
      failure_ = error;
    }
  }
  if (state_ == State::FAILED) {
    item = DecorateError(GetFailure(), path_, context_.parentKey);
    state_ = State::ENDED;
  }
  return Common::Success;
}

std::shared_ptr<VfsEntry> ChildrenIterator::NextEntry() {
  if (!listing_) {
    Common::ThrowIfFailed(vfs_->GetEntry(path_, folder_));
    listing_ = RequireListing(strategy_->OpenListing(path_, *folder_));
  }
  const bool onlyDir = ReadFlag(onlyDirOption_);
  while (listing_->MoveNext()) {
    auto entry = listing_->GetCurrent();
    if (!entry)
      continue;
    std::uint32_t kind = 0;
    const bool plainFile = !entry->GetKind(kind).Failed() && kind == FileManagement::Addon::ENTRY_KIND_FILE;
    if (!(plainFile && onlyDir))
      return entry;
  }
  return nullptr;
}

std::unique_ptr<Item> ChildrenIterator::MakeFileProviderItem(const std::shared_ptr<VfsEntry>& entry) const {
  return MakeItem(context_, parents_, entry, strategy_->GetItemTypeId(*entry));
}

Common::Error ChildrenIterator::GetFailure() const {
  if (failure_.Failed())
    return failure_;
  return {ERROR_LISTING_INTERRUPTED, Common::GetText(TEXT_LISTING_INTERRUPTED), SOURCE.At("GetFailure", __LINE__)};
}

}  // namespace PvxFileItemProvider
