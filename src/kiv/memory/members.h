#pragma once

/// What the lists of elements, properties and traits have in common.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "kiv/view.h"

namespace Kiv {

/// Holds no empty pointer.
template <typename Member>
using Members = std::vector<std::unique_ptr<Member>>;

/// Goes by index, so that a processor that changes the list cannot make it read freed memory.
template <typename Member, typename Item>
void ProcessMembers(const Members<Member>& members, ItemProcessor<Item>& processor) {
  for (std::size_t index = 0; index < members.size(); ++index) {
    if (processor.Process(*members[index]))
      return;
  }
}

/// The index of the first member whose name is not below `name`, in a list ordered by name.
template <typename Member>
std::size_t LowerBound(const Members<Member>& members, const Name& name) {
  const auto isBelow = [&](const std::unique_ptr<Member>& member) { return member->GetName() < name; };
  return std::partition_point(members.begin(), members.end(), isBelow) - members.begin();
}

template <typename Member>
bool HasNameAt(const Members<Member>& members, std::size_t index, const Name& name) {
  return index < members.size() && members[index]->GetName() == name;
}

}  // namespace Kiv
