#include "common/mutex.h"
#include "common/safe_assert.h"

namespace Common {
namespace {

constexpr const char* SOURCE_PATH = "core/common/unix/mutex_unix";

}  // namespace

Mutex::~Mutex() { ::pthread_mutex_destroy(&mutex_); }

int Mutex::Lock() noexcept { return ::pthread_mutex_lock(&mutex_); }

int Mutex::Unlock() noexcept {
  const int result = ::pthread_mutex_unlock(&mutex_);
  if (result != 0)
    AssertFailed("ret == 0 && \"Probably unlock from non-owner thread!\"", SOURCE_PATH, __LINE__);
  return result;
}

}  // namespace Common
