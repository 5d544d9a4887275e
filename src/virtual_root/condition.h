#pragma once

#include <memory>

#include "addon/component_registry.h"
#include "common/non_copyable.h"

namespace PvxVirtualRootProvider {

/// Whether a virtual root shows itself. Asked once for each request, by several threads at once.
class Condition : Common::NonCopyable {
 public:
  virtual ~Condition() = default;

  virtual bool IsSatisfied() const = 0;
};

class ConditionFactory : Common::NonCopyable {
 public:
  virtual ~ConditionFactory() = default;

  virtual std::unique_ptr<Condition> CreateCondition(Core::ComponentRegistry& registry) = 0;
};

/// Its conditions always hold.
std::shared_ptr<ConditionFactory> MakeDefaultConditionFactory();

}  // namespace PvxVirtualRootProvider
