#pragma once

/// Closing through the C library's own functions, whatever the process has put in their place. They are looked up at
/// the first close; when the loader lacks the memory for that, the functions that this library links against serve that
/// close instead. Only a process in which the C library cannot be found at all is aborted, after a trap in break mode.
///
/// A failure that means a programming error is treated as `ZENTRIX_SAFE_CLOSE` said at load: a value containing "break"
/// traps into the debugger; one containing "abort", or no variable at all, aborts; any other value ignores it.

#include <cstdio>

namespace Common {

/// The result of `close`. Only a descriptor that is not open is a programming error.
int SafeClose(int fd);

/// The result of `fclose`. Every failure is a programming error.
int SafeFclose(std::FILE* stream);

}  // namespace Common
