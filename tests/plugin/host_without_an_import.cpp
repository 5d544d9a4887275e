// A host that defines every import of the library but `GetAsyncService`, which the library calls only once a request
// comes. It opens the library as lazily as `dlopen` allows, and succeeds when that fails and names the missing import:
// a library that bound its functions on first call would open, and fail in the middle of a request instead.
//
// Usage: host_without_an_import LIBRARY

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "common/error.h"
#include "common/host_imports.h"
#include "kiv/host_imports.h"

namespace {

class SilentTracer final : public Logging::Tracer {
 public:
  void Trace(void*, int, std::uint16_t, std::uint16_t, const char16_t*) override {}
  void TraceEx(void*, int, std::uint16_t, std::uint16_t, const char16_t*, std::uint64_t, std::uint32_t) override {}
  void TraceError(void*, int, const Common::Error&) override {}
};

SilentTracer tracer;

}  // namespace

void Common::Error::DummyVirtualMethod() {}

Logging::Tracer* Logging_GetTracer() { return &tracer; }
const void* hxq_text_bundle_get_text() { return nullptr; }
void ResourceApi::SubscribeLanguageEvents(LanguageCallback) {}
void ResourceApi::UnsubscribeLanguageEvents(LanguageCallback) {}
void GetKivViewUnitFactory(Kiv::Construction::UnitFactory** factory) { *factory = nullptr; }

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: host_without_an_import LIBRARY\n", stderr);
    return 2;
  }
  if (void* library = ::dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL)) {
    std::fputs("The library opened lazily although the host lacks GetAsyncService.\n", stderr);
    ::dlclose(library);
    return 1;
  }
  const char* why = ::dlerror();
  std::printf("%s\n", why);
  return std::strstr(why, "GetAsyncService") ? 0 : 1;
}
