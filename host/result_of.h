#pragma once

#include <exception>
#include <new>

#include "async/error_codes.h"
#include "common/error.h"

namespace Host {

/// The `Common::Error` that the call returns, or a failure that stands for what it has thrown. A thrown failure is
/// itself.
template <typename Call>
Common::Error ResultOf(Call&& call) noexcept {
  constexpr Common::SourceFile SOURCE{"host/result_of", 0x7c1d52e0a93b4f68};
  try {
    return call();
  } catch (const Common::Error& error) {
    return error.Failed() ? error : Common::Error(Async::ERROR_EXCEPTION, SOURCE.At("ResultOf", __LINE__));
  } catch (const std::bad_alloc&) {
    return Common::Error(Common::Error::GetOutOfMemoryInfo());
  } catch (const std::exception& exception) {
    return {Async::ERROR_STD_EXCEPTION, exception.what(), SOURCE.At("ResultOf", __LINE__)};
  } catch (...) {
    return {Async::ERROR_UNKNOWN_EXCEPTION, SOURCE.At("ResultOf", __LINE__)};
  }
}

}  // namespace Host
