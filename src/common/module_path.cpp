#include "common/module_path.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/split.h"

namespace Common {
namespace {

constexpr std::size_t PATH_CAPACITY = 4096;

/// The name that the module was loaded by. The dynamic loader keeps it for as long as the module stays.
const char* GetModuleFileName() {
  Dl_info info{};
  const bool found = ::dladdr(reinterpret_cast<void*>(&GetModuleFileName), &info) != 0 && info.dli_fname;
  return found ? info.dli_fname : "";
}

}  // namespace

std::string GetModulePath() {
  const char* name = GetModuleFileName();
  char buffer[PATH_CAPACITY] = {};
  if (!std::strchr(name, '/')) {
    const ssize_t size = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    return std::string(buffer, std::max<ssize_t>(size, 0));
  }

  if (*name != '/' && !::getcwd(buffer, sizeof buffer))
    return {};
  std::string path = buffer;
  NormalizePath(path, name);
  return path;
}

std::string ModuleBaseName() {
  const std::string path = GetModulePath();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void NormalizePath(std::string& result, const char* path) {
  std::string_view rest = path;
  if (rest.starts_with('/'))
    result = "/";

  while (!rest.empty()) {
    const std::string_view component = TakeUntil(rest, '/');
    if (component == "..") {
      if (const std::size_t slash = result.rfind('/'); slash != std::string::npos)
        result.resize(std::max<std::size_t>(slash, 1));
    } else if (!component.empty() && component != ".") {
      if (!result.empty() && result != "/")
        result += '/';
      result += component;
    }
  }
}

}  // namespace Common
