/*
 * Fixes the numbers of the framework's error codes and of the bundle texts that go with them. A
 * code may sit deep in a chain of causes, so code that reacts to one may have to search the chain
 * and not just the outermost error.
 */
#pragma once

#include "common/error.h"
#include "common/text_bundle.h"

namespace Async {

// Stands in a JobControl until a run has a result, and again once the run is over.
inline constexpr Common::ErrorCode ERROR_PENDING_RESULT = 0xF90001;
// JobControl searches a result's chain for it to tell whether a cancel has been used up.
inline constexpr Common::ErrorCode ERROR_CANCELLED = 0xF90002;
inline constexpr Common::ErrorCode ERROR_STEP_MARKER = 0xF90003;
// Goes in front of a job's failure, which becomes its cause, and carries the text and site of the
// job's description.
inline constexpr Common::ErrorCode ERROR_JOB_FAILED = 0xF90004;
inline constexpr Common::ErrorCode ERROR_EXCEPTION = 0xF90006;
inline constexpr Common::ErrorCode ERROR_STD_EXCEPTION = 0xF90007;
inline constexpr Common::ErrorCode ERROR_UNKNOWN_EXCEPTION = 0xF90008;
inline constexpr Common::ErrorCode ERROR_RESERVED = 0xF9000A;
inline constexpr Common::ErrorCode ERROR_SYNCHRONOUS_EXCEPTION = 0xF9000B;
inline constexpr Common::ErrorCode ERROR_END_SEQUENCE = 0xF9000E;  ///< Ends any sequence with success.
inline constexpr Common::ErrorCode ERROR_END_CYCLE = 0xF9000F;     ///< Ends a cyclic sequence with success.
// Traced, not passed on, when a run ends without a handler.
inline constexpr Common::ErrorCode ERROR_NULL_HANDLER = 0xF90015;

inline constexpr Common::TextId TEXT_EXCLUSIVE_CAPTURE{0x15c0};
inline constexpr Common::TextId TEXT_SHARED_CAPTURE{0x15c4};
inline constexpr Common::TextId TEXT_IDLE_JOB{0x15c8};
inline constexpr Common::TextId TEXT_JOB{0x15e8};
inline constexpr Common::TextId TEXT_EXCEPTION{0x2b48};  ///< {0}: the operation.
inline constexpr Common::TextId TEXT_FINISH_OPERATION{0x2b4c};
inline constexpr Common::TextId TEXT_PERFORM_OPERATION{0x2b50};
inline constexpr Common::TextId TEXT_STD_EXCEPTION{0x2b54};      ///< {0}: the operation, {1}: the exception's text.
inline constexpr Common::TextId TEXT_UNKNOWN_EXCEPTION{0x2b58};  ///< {0}: the operation.
inline constexpr Common::TextId TEXT_CANCELLED{0x2b70};
inline constexpr Common::TextId TEXT_PENDING_RESULT{0x2b74};
inline constexpr Common::TextId TEXT_SYNCHRONOUS_EXCEPTION{0x2b88};
inline constexpr Common::TextId TEXT_SYNCHRONOUS_STD_EXCEPTION{0x2b8c};  ///< {0}: the exception's text.
inline constexpr Common::TextId TEXT_SYNCHRONOUS_UNKNOWN_EXCEPTION{0x2b90};

}  // namespace Async
