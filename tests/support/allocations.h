#pragma once

/// Watches and breaks `operator new` in the whole process: on every thread, and in a loaded library too.

#include <cstdint>

#include "common/non_copyable.h"

namespace Testing {

/// Counts from its construction on.
class AllocationCounter : Common::NonCopyable {
 public:
  AllocationCounter();

  std::int64_t GetCount() const;

  /// Allocations minus deallocations.
  std::int64_t GetBalance() const;

 private:
  const std::int64_t allocationsAtStart_;
  const std::int64_t deallocationsAtStart_;
};

/// Fails the Nth allocation of its lifetime, counted from 1, and no other. One may exist at a time.
class AllocationFault : Common::NonCopyable {
 public:
  explicit AllocationFault(std::int64_t nth);
  ~AllocationFault();

  bool HasFired() const;
};

/// Keeps a test's own bookkeeping, on this thread, from being counted or failed.
class UnwatchedAllocations : Common::NonCopyable {
 public:
  UnwatchedAllocations();
  ~UnwatchedAllocations();
};

/// Leaves the process without memory: no more can be mapped, and what the heap has left is taken. For a process of its
/// own, which should end with `_exit`. The sanitizers' allocators do not answer null, so it is not for their builds.
void ExhaustMemory();

}  // namespace Testing
