#pragma once

/// Finding and putting units by path. The two read a path differently, and the host relies on both ways:
///
/// | path   | finding                     | putting              |
/// |--------|-----------------------------|----------------------|
/// | a.b    | a, then b                   | an error             |
/// | .a.    | a                           | an error             |
/// | .a..b  | the one name "a..b"         | a, then b            |
/// | .a^t   | a, then t                   | the one name "a^t"   |
/// | .a.2   | an element if a is an array | always a property    |

#include <memory>

#include "common/non_copyable.h"
#include "kiv/access/path_syntax.h"
#include "kiv/unit_factory.h"

namespace Kiv::Util {

/// Null when there is no root or no such unit. An index beyond its array raises `IndexOutOfRange`, and a trait that is
/// not there exactly once `TraitNotFound` or `TraitNotUnique`.
const View::Unit* FindConstUnitByPath(const Common::String& path, const View::Unit* root);

/// The same in a tree that is being built, where "^" means no more than ".".
Construction::Unit* FindUnitByPath(const Common::String& path, Construction::Unit* root);

class PathWalker : Common::NonCopyable {
 public:
  virtual ~PathWalker() = default;

  virtual void OnProperty(const Name& name) = 0;

  /// Never called.
  virtual void Reserved() {}

  virtual void OnEmptyPath() = 0;
};

/// Reports what lies between the dots, empty names included. A path that is not empty must start with a dot and not end
/// in one, or `General` is raised; for the latter fault, when the walk gets there.
void WalkPath(const Common::String& path, PathWalker& walker);

/// Raises `InvalidBranch` rather than return null.
Construction::Unit* CheckBranchValidity(Construction::Unit* unit, const Common::String& path);

/// Deletes the property at the path, if there is one. An array element raises `TypeMismatch`.
void ClearLocation(Construction::Unit* root, const Common::String& path);

/// Puts a deep copy of `value`, which may lie in the tree, at the path, and makes the missing composites on the way.
/// Returns `root`, or a new tree when there is no root or the path is empty. A failure removes nothing from the tree,
/// but may leave new, empty composites in it.
std::shared_ptr<Construction::Unit> PutUnitInLocation(const std::shared_ptr<Construction::Unit>& root,
                                                      const View::Unit& value, const Common::String& path,
                                                      Construction::UnitFactory& factory);

}  // namespace Kiv::Util
