#pragma once

#include <memory>

#include "items/read_only_item.h"
#include "kiv/access/const_unit.h"
#include "local_files/file_attributes.h"
#include "local_files/resolve_strategy.h"

namespace PvxFileItemProvider {

/// An iterator over entries of a file system. A `Common::Error` on the way does not fail `Next`: it becomes an error
/// item, which is the last. Other exceptions pass, and so does whatever is thrown while the error item is made.
class FileItemIteratorBase : public ItemIterator {
 protected:
  FileItemIteratorBase(std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory,
                       std::shared_ptr<ResolveStrategy> strategy);

  /// The error item, under `key`, for a failure at `path`.
  std::unique_ptr<Item> DecorateError(const Common::Error& error, const Common::String& path, const ItemKey& key) const;

  const std::shared_ptr<Vfs> vfs_;
  Kiv::Construction::UnitFactory* const unitFactory_;
  const std::shared_ptr<ResolveStrategy> strategy_;
};

/// Yields the one item of a key.
class ResolveChildIterator : public FileItemIteratorBase {
 public:
  ResolveChildIterator(std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory,
                       std::shared_ptr<ResolveStrategy> strategy, Common::String path, ItemKey key);

  Common::Error Next(std::unique_ptr<Item>& item) override;

 protected:
  virtual ItemKey GetParentKey(const std::shared_ptr<VfsEntry>& entry) const;
  virtual void FindEntry(const Common::String& path, std::shared_ptr<VfsEntry>& out) const;

 private:
  std::unique_ptr<Item> Resolve() const;

  const Common::String path_;
  const ItemKey key_;
  bool pending_ = true;
};

/// Yields an item for each entry of a folder, which the first `Next` opens. With the option "OnlyDir" it passes over
/// plain files. An exception that leaves `Next` may have cost an entry, so the call after it yields the error item.
class ChildrenIterator final : public FileItemIteratorBase {
 public:
  ChildrenIterator(std::shared_ptr<Vfs> vfs, Kiv::Construction::UnitFactory* unitFactory,
                   std::shared_ptr<ResolveStrategy> strategy, ItemKey parentKey, Common::String path,
                   const Options& options);

  Common::Error Next(std::unique_ptr<Item>& item) override;

 private:
  enum class State {
    LISTING,
    FAILED,  ///< The error item is due.
    ENDED,
  };

  /// Empty at the end of the folder.
  std::shared_ptr<VfsEntry> NextEntry();
  std::unique_ptr<Item> MakeFileProviderItem(const std::shared_ptr<VfsEntry>& entry) const;
  Common::Error GetFailure() const;

  const FileItemContext context_;
  const Vosk::Zmk::ReadOnlyItem::SharedParents parents_;
  const Common::String path_;
  std::shared_ptr<VfsEntry> folder_;
  std::unique_ptr<VfsFolderListing> listing_;
  State state_ = State::LISTING;
  Common::Error failure_;  ///< What was caught; success after an exception of another type.
  const Kiv::ConstUnit onlyDirOption_;
};

}  // namespace PvxFileItemProvider
