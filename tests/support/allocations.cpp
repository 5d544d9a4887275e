/*
 * Replaces the global `operator new` and `operator delete` with versions over `malloc` and `free`
 * that number the watched allocations. The totals only grow: an `AllocationCounter` subtracts what
 * it saw at its start, and an `AllocationFault` stores the number that is to fail. A depth kept
 * per thread exempts allocations from both. `ExhaustMemory` goes another way, through the
 * process's limit and `malloc` itself.
 */
#include "tests/support/allocations.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace Testing {
namespace {

// Relaxed throughout: anything stronger would order the threads under test and hide their races.
constexpr auto RELAXED = std::memory_order_relaxed;
constexpr std::int64_t NEVER = 0;

// Constant initialization has these ready even for an `operator new` called by another file's
// static initializers.
constinit std::atomic<std::int64_t> allocations{0};
constinit std::atomic<std::int64_t> deallocations{0};
constinit std::atomic<std::int64_t> failingAllocation{NEVER};
constinit thread_local int unwatchedDepth = 0;

void* Allocate(std::size_t size) noexcept {
  // `fetch_add` gives the earlier value, so numbers start at 1 and do not meet `NEVER`. With 40
  // counted, `AllocationFault(2)` stores 42: the next allocation is 41 and passes, the one after
  // it fails.
  if (unwatchedDepth == 0 && allocations.fetch_add(1, RELAXED) + 1 == failingAllocation.load(RELAXED)) {
    // No block will come back from a failed allocation, so it is evened out here and leaves the
    // balance as it was.
    deallocations.fetch_add(1, RELAXED);
    return nullptr;
  }
  // `malloc(0)` may answer null, which would pass for a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size))
    return block;
  throw std::bad_alloc();
}

/// What the process has mapped, in bytes.
std::size_t MappedSize() {
  std::size_t pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%zu", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// Maps the stack that the calls to come may need, since it could not grow later.
[[gnu::noinline]] char ReserveStack() {
  constexpr std::size_t STACK_RESERVE = 1 << 20;
  constexpr std::size_t PAGE = 1 << 12;
  volatile char reserve[STACK_RESERVE];
  for (std::size_t offset = 0; offset < STACK_RESERVE; offset += PAGE)
    reserve[offset] = 0;
  return reserve[0];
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

void ExhaustMemory() {
  // Comes before the measuring, so that the limit includes these stack pages.
  static_cast<void>(ReserveStack());
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = MappedSize();
  ::setrlimit(RLIMIT_AS, &limit);

  // Each block keeps the one before, so that none is lost.
  constexpr std::size_t LARGEST_BLOCK = 1 << 20;
  void* taken = nullptr;
  // Halving the size fills the gaps that were too small for the step before. It stops at the size
  // of a pointer, since each block has to hold one.
  for (std::size_t size = LARGEST_BLOCK; size >= sizeof taken; size /= 2) {
    while (void* block = std::malloc(size)) {
      *static_cast<void**>(block) = taken;
      taken = block;
    }
  }
}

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
