#pragma once

#include <cstdint>

#include "common/non_copyable.h"

namespace Common {

/// Thread-local slots on POSIX keys. Unlike `thread_local` objects, they do not keep the library from being unloaded.
/// Using `OUT_OF_INDEXES` as a slot is reported as an assertion and fails.
class Tls : NonCopyable {
 public:
  using Slot = std::uint32_t;
  using Destructor = void (*)(void* value);

  static constexpr Slot OUT_OF_INDEXES = 0xFFFFFFFF;

  /// A new slot, or `OUT_OF_INDEXES`. The destructor, which may be null, runs for a thread's value when it exits.
  static Slot Alloc(Destructor destructor) noexcept;
  static bool Free(Slot slot) noexcept;

  /// The calling thread's value; null when it has set none.
  static void* Get(Slot slot) noexcept;
  static bool Set(Slot slot, void* value) noexcept;

  /// An object of this class owns one slot, if the system had one to give.
  explicit Tls(Destructor destructor = nullptr) noexcept : slot_(Alloc(destructor)) {}
  ~Tls();

  Slot GetSlot() const noexcept { return slot_; }

 private:
  const Slot slot_;
};

}  // namespace Common
