#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "addon/dynamic_caster.h"
#include "common/error.h"
#include "common/non_copyable.h"

namespace Core {

using ComponentId = std::uint32_t;

/// The host's services, by number.
class ComponentRegistry : Common::NonCopyable {
 public:
  virtual ~ComponentRegistry() = default;

  /// The component, which stays the host's, or null.
  virtual Common::DynamicCaster* FindComponent(ComponentId id) = 0;
};

/// The name that errors give the component; "<unknown component>" for most numbers.
std::string ComponentName(ComponentId id);

/// Without memory for the message, these two give the out-of-memory error.
Common::Error MakeNotFoundError(ComponentId id);
Common::Error MakeBadCastError(ComponentId id, const std::string& typeName);

/// The component's `Interface`. Throws one of the two errors above when it is missing or is something else.
template <typename Interface>
Interface& GetComponent(ComponentRegistry& registry, ComponentId id) {
  Common::DynamicCaster* component = registry.FindComponent(id);
  if (Interface* face = component ? Common::CastTo<Interface>(*component) : nullptr)
    return *face;
  // The error tells what the registry holds now, so it is asked once more.
  throw registry.FindComponent(id) ? MakeBadCastError(id, typeid(Interface).name()) : MakeNotFoundError(id);
}

}  // namespace Core
