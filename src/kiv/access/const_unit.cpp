#include "kiv/access/const_unit.h"

#include <string>

#include "common/format_text.h"
#include "kiv/access/error_codes.h"
#include "kiv/access/path_utils.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/const_unit", 0x2c97e05a81d34f6b};

}  // namespace

ConstUnit::ConstUnit(const std::shared_ptr<const View::Unit>& unit) : ConstUnit(GetViewUnitFactory()) { SetRoot(unit); }

ConstUnit::ConstUnit(Construction::UnitFactory* factory)
    : root_(std::make_shared<std::shared_ptr<const View::Unit>>()), factory_(factory) {}

ConstUnit::ConstUnit(const ConstUnit& parent, Common::String path)
    : root_(parent.root_), path_(std::move(path)), factory_(parent.factory_) {}

ConstUnit ConstUnit::operator[](const Name& name) const { return {*this, Util::MakeChildPath(path_, name)}; }

ConstUnit ConstUnit::operator[](const Common::String& fragment) const {
  const bool needsDot = !fragment.empty() && !Util::IsDotSeparator(fragment.front());
  return {*this, needsDot ? path_ + Util::DOT_SEPARATOR + fragment : path_ + fragment};
}

ConstUnit ConstUnit::operator[](const char* text) const {
  if (Util::IsPathSeparator(static_cast<unsigned char>(*text)))
    return (*this)[Common::MakeUtf16String(text)];
  return (*this)[Name(std::string(text))];
}

const View::Unit& ConstUnit::Get() const {
  const View::Unit* unit = Resolve();
  if (!unit)
    throw UnitMissingPropertyAccess(path_);
  return *unit;
}

const View::Unit* ConstUnit::Resolve() const { return Util::FindConstUnitByPath(path_, root_->get()); }

MutableUnit::MutableUnit(Construction::UnitFactory* factory)
    : ConstUnit(factory), buildRoot_(std::make_shared<std::shared_ptr<Construction::Unit>>()) {}

MutableUnit::MutableUnit(ConstUnit place, const MutableUnit& parent)
    : ConstUnit(std::move(place)), buildRoot_(parent.buildRoot_) {}

Construction::Unit& MutableUnit::GetUnit() const {
  Construction::Unit* unit = Util::FindUnitByPath(GetPath(), buildRoot_->get());
  if (!unit)
    throw UnitMissingPropertyAccess(GetPath());
  return *unit;
}

std::shared_ptr<Construction::Unit> MutableUnit::Find() const {
  return IsValid() ? std::shared_ptr<Construction::Unit>(*buildRoot_, &GetUnit()) : nullptr;
}

void MutableUnit::Set(std::unique_ptr<Construction::Unit>& unit) {
  if (GetPath().empty())
    *buildRoot_ = std::move(unit);
  else if (unit)
    *buildRoot_ = Util::PutUnitInLocation(*buildRoot_, *unit, GetPath(), *GetFactory());
  else
    ThrowNullArgument(SOURCE.At("Set", __LINE__));
  SetRoot(*buildRoot_);
}

Common::Error UnitMissingPropertyAccess(const Common::String& path) {
  const Common::String text = Common::FormatText(Common::GetText(TEXT_NO_UNIT_AT_PATH), path);
  return {ErrorCode::General, text, SOURCE.At("UnitMissingPropertyAccess", __LINE__)};
}

Common::Error MakeFailedToConvertError(const Common::String& path) {
  const Common::String text = Common::FormatText(u"Failed to convert unit at '{0}'", path);
  return {ErrorCode::FailedToConvert, text, SOURCE.At("MakeFailedToConvertError", __LINE__)};
}

}  // namespace Kiv
