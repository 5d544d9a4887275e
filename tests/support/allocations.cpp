#include "tests/support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace Testing {
namespace {

// Relaxed throughout: anything stronger would order the threads under test and hide their races.
constexpr auto RELAXED = std::memory_order_relaxed;
constexpr std::int64_t NEVER = 0;

constinit std::atomic<std::int64_t> allocations{0};
constinit std::atomic<std::int64_t> deallocations{0};
constinit std::atomic<std::int64_t> failingAllocation{NEVER};
constinit thread_local int unwatchedDepth = 0;

void* Allocate(std::size_t size) noexcept {
  if (unwatchedDepth == 0 && allocations.fetch_add(1, RELAXED) + 1 == failingAllocation.load(RELAXED)) {
    deallocations.fetch_add(1, RELAXED);
    return nullptr;
  }
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size))
    return block;
  throw std::bad_alloc();
}

void Deallocate(void* block) noexcept {
  if (block && unwatchedDepth == 0)
    deallocations.fetch_add(1, RELAXED);
  std::free(block);
}

}  // namespace

AllocationCounter::AllocationCounter()
    : allocationsAtStart_(allocations.load(RELAXED)), deallocationsAtStart_(deallocations.load(RELAXED)) {}

std::int64_t AllocationCounter::GetCount() const { return allocations.load(RELAXED) - allocationsAtStart_; }

std::int64_t AllocationCounter::GetBalance() const {
  return GetCount() - (deallocations.load(RELAXED) - deallocationsAtStart_);
}

AllocationFault::AllocationFault(std::int64_t nth) {
  failingAllocation.store(allocations.load(RELAXED) + nth, RELAXED);
}

AllocationFault::~AllocationFault() { failingAllocation.store(NEVER, RELAXED); }

bool AllocationFault::HasFired() const { return allocations.load(RELAXED) >= failingAllocation.load(RELAXED); }

UnwatchedAllocations::UnwatchedAllocations() { ++unwatchedDepth; }

UnwatchedAllocations::~UnwatchedAllocations() { --unwatchedDepth; }

}  // namespace Testing

void* operator new(std::size_t size) { return Testing::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return Testing::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Testing::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Testing::Allocate(size); }
void operator delete(void* block) noexcept { Testing::Deallocate(block); }
void operator delete[](void* block) noexcept { Testing::Deallocate(block); }
void operator delete(void* block, std::size_t) noexcept { Testing::Deallocate(block); }
void operator delete[](void* block, std::size_t) noexcept { Testing::Deallocate(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Testing::Deallocate(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Testing::Deallocate(block); }
