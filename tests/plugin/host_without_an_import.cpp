// A host that defines every import of the library but `GetAsyncService`, which the library calls only once a request
// comes. It opens the library as lazily as `dlopen` allows, and succeeds when that fails and names the missing import:
// a library that bound its functions on first call would open, and fail in the middle of a request instead.
//
// Usage: host_without_an_import LIBRARY

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "common/host_imports.h"
#include "kiv/host_imports.h"

// The tracer and the identity of errors are the stand-in's own; these are the other imports, less the service.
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
