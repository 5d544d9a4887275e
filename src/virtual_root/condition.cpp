#include "virtual_root/condition.h"

namespace PvxVirtualRootProvider {
namespace {

class DefaultCondition final : public Condition {
 public:
  bool IsSatisfied() const override { return true; }
};

class DefaultConditionFactory final : public ConditionFactory {
 public:
  std::unique_ptr<Condition> CreateCondition(Core::ComponentRegistry&) override {
    return std::make_unique<DefaultCondition>();
  }
};

}  // namespace

std::shared_ptr<ConditionFactory> MakeDefaultConditionFactory() { return std::make_shared<DefaultConditionFactory>(); }

}  // namespace PvxVirtualRootProvider
