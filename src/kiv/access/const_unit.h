#pragma once

/// Handles: values that name a place in a tree by its root and a path. Making one never looks at the tree; each read
/// resolves the path anew. Copies and children of a handle share its root, and belong to one thread at a time.

#include <memory>
#include <utility>

#include "common/error.h"
#include "kiv/unit_factory.h"

namespace Kiv {

class ConstUnit {
 public:
  /// The root of the tree, which may be null, with the host's factory.
  explicit ConstUnit(const std::shared_ptr<const View::Unit>& unit);

  /// No tree.
  explicit ConstUnit(Construction::UnitFactory* factory);

  /// The property or element of exactly that name.
  ConstUnit operator[](const Name& name) const;

  /// Appends a piece of path as it is, after a dot unless it is empty or starts with one.
  ConstUnit operator[](const Common::String& fragment) const;

  /// A fragment when it starts with a separator, a name otherwise. UTF-8, and not null.
  ConstUnit operator[](const char* text) const;

  const Common::String& GetPath() const { return path_; }
  Construction::UnitFactory* GetFactory() const { return factory_; }

  /// Whether there is a unit at the place. Raises what `Util::FindConstUnitByPath` raises.
  bool IsValid() const { return *root_ && Resolve(); }

  /// Valid while the unit stays in the tree. Throws `UnitMissingPropertyAccess` when there is none.
  const View::Unit& Get() const;

 protected:
  void SetRoot(std::shared_ptr<const View::Unit> root) { *root_ = std::move(root); }

 private:
  ConstUnit(const ConstUnit& parent, Common::String path);

  const View::Unit* Resolve() const;

  std::shared_ptr<std::shared_ptr<const View::Unit>> root_;
  Common::String path_;
  Construction::UnitFactory* factory_;
};

/// A handle that also builds its tree.
class MutableUnit : public ConstUnit {
 public:
  /// No tree yet.
  explicit MutableUnit(Construction::UnitFactory* factory = GetViewUnitFactory());

  MutableUnit operator[](const Name& name) const { return {ConstUnit::operator[](name), *this}; }
  MutableUnit operator[](const Common::String& fragment) const { return {ConstUnit::operator[](fragment), *this}; }
  MutableUnit operator[](const char* text) const { return {ConstUnit::operator[](text), *this}; }

  /// Takes no trait steps. Throws `UnitMissingPropertyAccess` when there is no unit.
  Construction::Unit& GetUnit() const;

  /// Null unless the handle is valid. Keeps the whole tree alive, but not a unit that is replaced in it.
  std::shared_ptr<Construction::Unit> Find() const;
  std::shared_ptr<Construction::Unit> Get() const { return Find(); }

  /// At the empty path, takes the unit as the new root. Elsewhere puts a copy, as `Util::PutUnitInLocation` does, and
  /// leaves the unit with the caller; there an empty pointer raises `NullArgument`.
  void Set(std::unique_ptr<Construction::Unit>& unit);

 private:
  MutableUnit(ConstUnit place, const MutableUnit& parent);

  /// Always the same tree as the base's root.
  std::shared_ptr<std::shared_ptr<Construction::Unit>> buildRoot_;
};

/// `General`: there is no unit at the path.
Common::Error UnitMissingPropertyAccess(const Common::String& path);

/// `FailedToConvert`, for a caller that cannot turn the unit at a handle's path into a type of its own.
Common::Error MakeFailedToConvertError(const Common::String& path);

}  // namespace Kiv
