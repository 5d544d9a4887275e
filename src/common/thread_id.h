#pragma once

#include <pthread.h>

#include <cstdint>

namespace Common {

/// The id of no thread.
inline constexpr std::uint64_t NO_THREAD = 0;

inline std::uint64_t CurrentThreadId() noexcept { return ::pthread_self(); }

}  // namespace Common
