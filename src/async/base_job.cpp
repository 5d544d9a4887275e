/*
 * Numbers jobs from one shared counter and gives them a default description.
 */
#include "async/base_job.h"

#include <atomic>

#include "async/error_codes.h"

namespace Async {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/async/base_job", 0xd9612b4aaebb8e17};

constinit std::atomic<std::uint64_t> lastJobId{0};

}  // namespace

// `fetch_add` returns the old value, so the first id is 1. Relaxed order is enough, since ids need
// only differ and order no other memory.
std::uint64_t NextJobId() noexcept { return lastJobId.fetch_add(1, std::memory_order_relaxed) + 1; }

EntityDescription MakeEntityDescription(Common::ErrorLocation site, Common::TextId text) {
  const char16_t* localized = Common::GetText(text);
  return {site, localized ? localized : u""};
}

EntityDescription BaseJob::Describe() const { return MakeEntityDescription(SOURCE.At("Describe", 28), TEXT_JOB); }

}  // namespace Async
