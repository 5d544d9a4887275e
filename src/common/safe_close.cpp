#include "common/safe_close.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace Common {
namespace {

enum class Mode { IGNORE, ABORT, BREAK };

Mode ReadMode() {
  const char* value = std::getenv("ZENTRIX_SAFE_CLOSE");
  if (value && std::strstr(value, "break"))
    return Mode::BREAK;
  return !value || std::strstr(value, "abort") ? Mode::ABORT : Mode::IGNORE;
}

// Zero, that is IGNORE, for the static initializers that run before this one.
const Mode MODE = ReadMode();

void ReportMisuse() {
  if (MODE == Mode::BREAK)
    std::raise(SIGTRAP);
  else if (MODE == Mode::ABORT)
    std::abort();
}

void* LookUpInLibc(const char* name) {
  void* libc = ::dlopen("libc.so.6", RTLD_NOW);
  void* function = libc ? ::dlsym(libc, name) : nullptr;
  if (function)
    return function;

  if (libc)
    ::dlclose(libc);
  ReportMisuse();
  std::abort();
}

template <typename Function>
Function* Resolve(std::atomic<Function*>& known, const char* name) {
  if (!known.load())
    known.store(reinterpret_cast<Function*>(LookUpInLibc(name)));
  return known.load();
}

auto ResolveLibcClose() {
  static constinit std::atomic<int (*)(int)> known{nullptr};
  return Resolve(known, "close");
}

auto ResolveLibcFclose() {
  static constinit std::atomic<int (*)(std::FILE*)> known{nullptr};
  return Resolve(known, "fclose");
}

}  // namespace

int SafeClose(int fd) {
  const int result = ResolveLibcClose()(fd);
  if (result != 0 && errno == EBADF)
    ReportMisuse();
  return result;
}

int SafeFclose(std::FILE* stream) {
  const int result = ResolveLibcFclose()(stream);
  if (result != 0)
    ReportMisuse();
  return result;
}

}  // namespace Common
