#include "kiv/access/path_utils.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "common/format_text.h"
#include "common/numbers.h"
#include "kiv/access/error_codes.h"
#include "kiv/algorithms/copy.h"
#include "kiv/algorithms/utils.h"
#include "kiv/processors.h"
#include "kiv/types_mismatch.h"

namespace Kiv::Util {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/path_utils", 0x6d1f83b2c4e7a905};

[[noreturn]] void ThrowBadPath(Common::TextId text, const Common::String& path, Common::ErrorLocation location) {
  throw ModuleError(ErrorCode::General, Common::FormatText(Common::GetText(text), path), location);
}

template <typename Unit>
Unit* FindChild(Unit& unit, Common::String element) {
  if (auto* composite = AsComposite(unit)) {
    auto* property = FindIn(*composite, MakeElementName(std::move(element)));
    return property ? &property->GetUnit() : nullptr;
  }
  auto* array = AsArray(unit);
  std::uint64_t index = 0;
  return array && Common::ParseNumber(index, element.c_str(), Common::DECIMAL) ? ElementAt(*array, index) : nullptr;
}

const View::Unit* TakeStep(const View::Unit& unit, char16_t separator, Common::String element) {
  if (IsDotSeparator(separator))
    return FindChild(unit, std::move(element));
  return &GetUniqueTraitByName(unit, MakeElementName(std::move(element)));
}

Construction::Unit* TakeStep(Construction::Unit& unit, char16_t, Common::String element) {
  return FindChild(unit, std::move(element));
}

template <typename Unit>
Unit* Resolve(const Common::String& path, Unit* unit) {
  for (auto position = path.begin(); unit && position != path.end();) {
    const char16_t separator = IsPathSeparator(*position) ? *position++ : DOT_SEPARATOR;
    const auto start = std::exchange(position, FindNextSeparator(position, path.end()));
    if (start != position)
      unit = TakeStep(*unit, separator, Common::String(start, position));
  }
  return unit;
}

/// Moves `dot` from the dot before an element to the one behind it, or to the end, and returns the element's name.
Name AdvanceAndUnescape(const Common::String& path, std::size_t& dot) {
  const std::size_t start = dot + 1;
  dot = path.find(DOT_SEPARATOR, start);
  if (dot == path.size() - 1)
    ThrowBadPath(TEXT_PATH_ENDS_IN_DOT, path, SOURCE.At("AdvanceAndUnescape", __LINE__));
  return MakeElementName(path.substr(start, dot - start));
}

/// The composite that holds the unit at the path, which is called `name` there. Null when the path finds nothing or
/// only the root; raises an error when something other than a composite holds the unit.
Construction::CompositeValue* FindHolder(Construction::Unit* root, const Common::String& path, Name& name) {
  if (!FindUnitByPath(path, root))
    return nullptr;
  Common::String parentPath = path;
  name = SplitLastElement(parentPath, nullptr);
  if (name.IsEmpty())
    return nullptr;
  return &RequireKind<KIND_COMPOSITE>(*CheckBranchValidity(FindUnitByPath(parentPath, root), parentPath));
}

/// Enters an element only when the next one is reported, so the last is left to be written.
class PutUnitInLocationEx final : public PathWalker {
 public:
  PutUnitInLocationEx(Construction::Unit& root, Construction::UnitFactory& factory, const Common::String& path)
      : factory_(factory), path_(path), current_(&root) {}

  void OnProperty(const Name& name) override {
    if (!pending_.IsEmpty()) {
      if (!HasProperty(*current_, pending_))
        AddProperty(*current_, pending_, factory_.CreateComposite(), factory_);
      current_ = &GetProperty(*current_, pending_)->GetUnit();
      if (!IsComposite(*current_)) {
        const auto reason = Common::FormatText(u"Path {0} contains non composite unit '{1}'", path_, name.GetText());
        throw Common::Error(ErrorCode::General, Common::FormatText(Common::GetText(TEXT_CANNOT_PUT_UNIT), reason),
                            SOURCE.At("OnProperty", __LINE__));
      }
    }
    pending_ = name;
  }

  void OnEmptyPath() override {}

  void Put(std::unique_ptr<Construction::Unit>& unit) { AddProperty(*current_, pending_, unit, factory_); }

 private:
  Construction::UnitFactory& factory_;
  const Common::String& path_;
  Construction::Unit* current_;
  Name pending_;
};

}  // namespace

const View::Unit* FindConstUnitByPath(const Common::String& path, const View::Unit* root) {
  return Resolve(path, root);
}

Construction::Unit* FindUnitByPath(const Common::String& path, Construction::Unit* root) { return Resolve(path, root); }

void WalkPath(const Common::String& path, PathWalker& walker) {
  if (path.empty())
    return walker.OnEmptyPath();
  if (!IsDotSeparator(path.front()))
    ThrowBadPath(TEXT_PATH_WITHOUT_DOT, path, SOURCE.At("WalkPath", __LINE__));
  if (path.size() == 1)
    ThrowBadPath(TEXT_PATH_TOO_SHORT, path, SOURCE.At("WalkPath", __LINE__));

  for (std::size_t dot = 0; dot != Common::String::npos;)
    walker.OnProperty(AdvanceAndUnescape(path, dot));
}

Construction::Unit* CheckBranchValidity(Construction::Unit* unit, const Common::String& path) {
  if (!unit) {
    throw ModuleError(ErrorCode::InvalidBranch, Common::FormatText(Common::GetText(TEXT_INVALID_BRANCH), path),
                      SOURCE.At("CheckBranchValidity", __LINE__));
  }
  return unit;
}

void ClearLocation(Construction::Unit* root, const Common::String& path) {
  Name name;
  if (Construction::CompositeValue* holder = FindHolder(root, path, name))
    holder->Remove(name);
}

std::shared_ptr<Construction::Unit> PutUnitInLocation(const std::shared_ptr<Construction::Unit>& root,
                                                      const View::Unit& value, const Common::String& path,
                                                      Construction::UnitFactory& factory) {
  // Before anything changes, as the value may be a part of the tree.
  std::unique_ptr<Construction::Unit> copy = CopyUnit(value, factory);
  if (path.empty())
    return copy;

  // A place that could not be cleared is refused with the same errors. Nothing is cleared, though: the walk may yet
  // fail, or read the path as another place, and the final write replaces what it must.
  Name name;
  FindHolder(root.get(), path, name);

  std::shared_ptr<Construction::Unit> tree = root ? root : factory.CreateComposite();
  PutUnitInLocationEx walker(*tree, factory, path);
  WalkPath(path, walker);
  walker.Put(copy);
  return tree;
}

}  // namespace Kiv::Util
