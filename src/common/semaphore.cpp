#include "common/semaphore.h"

#include <new>

namespace Common {

Semaphore::Semaphore() { ::sem_init(&semaphore_, /*pshared=*/0, /*value=*/0); }

Semaphore::~Semaphore() { ::sem_destroy(&semaphore_); }

Semaphore* Semaphore::Create() noexcept { return new (std::nothrow) Semaphore; }

void Semaphore::Destroy(Semaphore* semaphore) noexcept { delete semaphore; }

void Semaphore::Wait() noexcept {
  while (::sem_wait(&semaphore_) != 0) {
  }
}

void Semaphore::Post() noexcept { ::sem_post(&semaphore_); }

}  // namespace Common
