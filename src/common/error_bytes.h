#pragma once

/// The byte form of an error chain, which detaches it from the module that raised it.
///
/// A version byte, 1, is followed by one record for each error, the outermost first. Numbers are little-endian, texts
/// are NUL-terminated UTF-8, and nothing is padded:
///
///     record   = code:u32 lineTag:u64 message argument* 0x00
///     argument = name ('A' narrowText | 'W' wideText | 'N' number:u64)
///
/// The raise site travels as the last arguments, "$file", "$func" and "$line", each only when it is set.

#include <cstdint>
#include <memory>

#include "common/dynamic_buffer.h"
#include "common/error.h"

namespace Common {

/// Writes the version and the chain that starts at `first`, which may be null. Stops when the buffer takes no more.
void SerializeErrorChain(Buffer& buffer, const ErrorInfo* first);

std::unique_ptr<std::uint8_t[]> ErrorToBytes(const Error& error, std::uint32_t& size);

/// A chain that shares nothing with the bytes. Damage ends it: the result is the records before the damaged one, and
/// success when there are none. Throws only `std::bad_alloc`.
Error ErrorFromBytes(const std::uint8_t* bytes, std::uint32_t size);

/// A copy of the name that lasts until unload; equal names give the same pointer. Any thread may call.
const char* InternFileName(const char* name);

}  // namespace Common
