#include "common/safe_close.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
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

constexpr const char* LIBC = "libc.so.6";

void* LookUpInLibc(const char* name) {
  void* libc = ::dlopen(LIBC, RTLD_NOW);
  void* function = libc ? ::dlsym(libc, name) : nullptr;
  if (!function && libc)
    ::dlclose(libc);
  return function;
}

/// Asks the loader for its list of objects, which takes no memory.
bool IsLibcLoaded() {
  const auto isLibc = [](::dl_phdr_info* object, std::size_t, void*) {
    const char* slash = std::strrchr(object->dlpi_name, '/');
    return std::strcmp(slash ? slash + 1 : object->dlpi_name, LIBC) == 0 ? 1 : 0;
  };
  return ::dl_iterate_phdr(isLibc, nullptr) != 0;
}

/// `linked` is the function that this library was linked with.
template <typename Function>
Function* Resolve(std::atomic<Function*>& known, const char* name, Function* linked) {
  if (!known.load())
    known.store(reinterpret_cast<Function*>(LookUpInLibc(name)));
  if (Function* function = known.load())
    return function;

  // With the C library loaded, the loader failed for want of memory. The linked function is the C library's own unless
  // the process has put another in its place, and it is not kept, so that a later close looks the function up again.
  if (IsLibcLoaded())
    return linked;
  ReportMisuse();
  std::abort();
}

int CloseAsLinked(int fd) { return ::close(fd); }
int FcloseAsLinked(std::FILE* stream) { return std::fclose(stream); }

auto ResolveLibcClose() {
  static constinit std::atomic<int (*)(int)> known{nullptr};
  return Resolve(known, "close", CloseAsLinked);
}

auto ResolveLibcFclose() {
  static constinit std::atomic<int (*)(std::FILE*)> known{nullptr};
  return Resolve(known, "fclose", FcloseAsLinked);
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
