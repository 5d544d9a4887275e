#pragma once

#include <map>
#include <vector>

#include "addon/component_registry.h"

namespace Testing {

/// Holds the components that the test puts in, which it does not own, and notes what it is asked for.
class FakeRegistry final : public Core::ComponentRegistry {
 public:
  Common::DynamicCaster* FindComponent(Core::ComponentId id) override {
    asked.push_back(id);
    return components[id];
  }

  std::map<Core::ComponentId, Common::DynamicCaster*> components;
  std::vector<Core::ComponentId> asked;
};

}  // namespace Testing
