#pragma once

#include <map>

#include "common/non_copyable.h"
#include "common/string.h"
#include "kiv/access/unit_builder.h"

namespace Kiv {

/// The library's register of the types of plain objects. It lasts from the first entry until unload.
class ConstructionDynamicContext : Common::NonCopyable {
 public:
  /// Writes the identity of a type into the unit that is being built.
  using Builder = Util::UnitBuilderHandle (*)(Util::UnitBuilderHandle);

  /// Replaces an earlier builder of the type. For static initializers: there is no lock.
  static void Register(const Common::String& typeName, Builder builder);

 private:
  ConstructionDynamicContext() = default;

  std::map<Common::String, Builder> builders_;
};

}  // namespace Kiv
