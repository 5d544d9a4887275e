#include "kiv/access/const_data_accessor.h"

#include <sstream>

#include "common/format_text.h"
#include "kiv/access/error_codes.h"
#include "kiv/algorithms/print.h"
#include "kiv/algorithms/utils.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/const_data_accessor", 0x94b6d27f03ac58e1};

}  // namespace

ConstDataAccessor ConstDataAccessor::Child(const Name& key) const {
  if (!unit_)
    return *this;
  if (const View::Unit* child = FindMapElement(unit_, key))
    return ConstDataAccessor(child, owner_);

  ConstDataAccessor missing(nullptr);
  missing.key_ = key;
  return missing;
}

void ConstDataAccessor::EnsureUnitIsValid() const {
  if (unit_)
    return;

  std::ostringstream tree;
  if (owner_)
    Util::PrintUnit(*owner_, "", tree << "Unit: ", true);
  const Common::String text = Common::FormatText(Common::GetText(TEXT_INVALID_UNIT), key_.GetText(), tree.str());
  throw ModuleError(ErrorCode::InvalidUnit, text, SOURCE.At("EnsureUnitIsValid", __LINE__));
}

const View::Unit* ConstDataAccessor::GetUnit() const {
  EnsureUnitIsValid();
  return unit_;
}

}  // namespace Kiv
