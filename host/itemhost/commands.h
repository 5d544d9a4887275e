#pragma once

/// The commands of itemhost. Each prints its answer on standard output and throws what goes wrong as a `Common::Error`;
/// that includes the error of an error item. The first message of a failure to list or show names the item's path.

#include <optional>
#include <string>

#include "common/error.h"
#include "host/agent.h"

namespace Host {

/// A request about an item has failed for a reason that does not name the item's path; the cause gives the reason.
inline constexpr Common::ErrorCode ERROR_COMMAND = 0x40003;

struct ListArguments {
  std::optional<std::string> path;  ///< The host's root when there is none.
  bool paged = false;
  bool onlyDirs = false;
};

void PrintAddons(Agent& agent);
void PrintChildren(Agent& agent, const ListArguments& arguments);
void PrintItem(Agent& agent, const std::string& path);

/// With its causes, on standard error.
void PrintFailure(const Common::Error& error);

}  // namespace Host
