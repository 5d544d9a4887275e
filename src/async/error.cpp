/*
 * Keeps a table of error descriptors and makes each error on first request. GetStaticError finds
 * the descriptor, whose Get builds the object, publishes it through an atomic pointer and answers
 * with the same reference from then on. No lock is involved: racing threads may each build one,
 * and a single one survives.
 */
#include "async/error.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

#include "common/non_copyable.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/error", 0x67df8f2f6f6163e6};

class AsyncErrorDescriptor : Common::NonCopyable {
 public:
  AsyncErrorDescriptor(Common::ErrorCode code, const char16_t* text) : code_(code), text_(text) {}
  ~AsyncErrorDescriptor() { delete made_.exchange(nullptr); }

  Common::ErrorCode GetCode() const { return code_; }

  const Common::Error& Get() noexcept {
    const Made* published = made_.load();
    if (published)
      return published->error;

    // Get is noexcept, so the allocation has to report failure as null instead of throwing.
    std::unique_ptr<Made> made(new (std::nothrow) Made{{code_, text_, SOURCE.At("Get", 41)}});
    // A passing shortage must not stand in for the code until unload.
    if (!made || made->error.GetCode() != code_) {
      static const Common::Error outOfMemory(Common::Error::GetOutOfMemoryInfo());
      return outOfMemory;
    }
    // The loser of a race finds the winner's pointer in `published` and returns that error; its
    // own copy dies with `made`.
    return made_.compare_exchange_strong(published, made.get()) ? made.release()->error : published->error;
  }

 private:
  struct Made {
    Common::Error error;
  };

  const Common::ErrorCode code_;
  const char16_t* const text_;
  std::atomic<const Made*> made_{nullptr};
};

AsyncErrorDescriptor descriptors[] = {
    {ERROR_PENDING_RESULT, Common::GetText(TEXT_PENDING_RESULT)},
    {ERROR_CANCELLED, Common::GetText(TEXT_CANCELLED)},
    {ERROR_RESERVED, nullptr},
    {ERROR_STEP_MARKER, nullptr},
    {ERROR_END_SEQUENCE, nullptr},
    {ERROR_END_CYCLE, nullptr},
};

const Common::Error& GetStaticError(Common::ErrorCode code) {
  // The callers pass codes from the table, as they must, since the result of the search is
  // dereferenced as it is.
  return std::ranges::find(descriptors, code, &AsyncErrorDescriptor::GetCode)->Get();
}

}  // namespace

const Common::Error& GetPendingResultError() noexcept { return GetStaticError(ERROR_PENDING_RESULT); }

const Common::Error& GetStepMarkerError() noexcept { return GetStaticError(ERROR_STEP_MARKER); }

}  // namespace Async
