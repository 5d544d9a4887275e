#pragma once

#include <string>

namespace Common {

/// The absolute path of the binary that holds this code; empty when it cannot be found out.
std::string GetModulePath();

/// What follows the last slash of that path.
std::string ModuleBaseName();

/// Walks `path` from the folder in `result`, or from the root when it is absolute, resolving ".", ".." and repeated
/// slashes without looking at the disk.
void NormalizePath(std::string& result, const char* path);

}  // namespace Common
