#pragma once

#include <exception>
#include <new>

#include "async/error_codes.h"
#include "async/work.h"
#include "common/error.h"

namespace Host {

/// The result of the work, or a failure that stands for what it has thrown: a thrown failure is itself.
inline Common::Error ExecuteWork(Async::Work& work) noexcept {
  constexpr Common::SourceFile SOURCE{"host/work_result", 0x7c1d52e0a93b4f68};
  try {
    return work.Execute();
  } catch (const Common::Error& error) {
    return error.Failed() ? error : Common::Error(Async::ERROR_EXCEPTION, SOURCE.At("ExecuteWork", __LINE__));
  } catch (const std::bad_alloc&) {
    return Common::Error(Common::Error::GetOutOfMemoryInfo());
  } catch (const std::exception& exception) {
    return {Async::ERROR_STD_EXCEPTION, exception.what(), SOURCE.At("ExecuteWork", __LINE__)};
  } catch (...) {
    return {Async::ERROR_UNKNOWN_EXCEPTION, SOURCE.At("ExecuteWork", __LINE__)};
  }
}

}  // namespace Host
