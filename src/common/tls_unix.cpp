#include <pthread.h>

#include "common/safe_assert.h"
#include "common/tls.h"

namespace Common {
namespace {

constexpr const char* SOURCE_PATH = "core/common/unix/tls_unix";

bool IsValid(Tls::Slot slot) {
  if (slot == Tls::OUT_OF_INDEXES)
    AssertFailed("key != Common::Tls::OUT_OF_INDEXES", SOURCE_PATH, __LINE__);
  return slot != Tls::OUT_OF_INDEXES;
}

// Held from load to unload; nothing is stored in it.
const Tls RESERVED_SLOT;

}  // namespace

Tls::Slot Tls::Alloc(Destructor destructor) noexcept {
  pthread_key_t key{};
  return ::pthread_key_create(&key, destructor) == 0 ? key : OUT_OF_INDEXES;
}

bool Tls::Free(Slot slot) noexcept { return IsValid(slot) && ::pthread_key_delete(slot) == 0; }

void* Tls::Get(Slot slot) noexcept { return IsValid(slot) ? ::pthread_getspecific(slot) : nullptr; }

bool Tls::Set(Slot slot, void* value) noexcept { return IsValid(slot) && ::pthread_setspecific(slot, value) == 0; }

Tls::~Tls() {
  if (slot_ != OUT_OF_INDEXES)
    Free(slot_);
}

}  // namespace Common
