#include "common/error_info.h"

#include <atomic>
#include <limits>
#include <new>
#include <string_view>

#include "common/module_name.h"

namespace Common {

void ReleaseErrorInfo(ErrorInfo* info) noexcept {
  while (info && std::atomic_ref(info->references).fetch_sub(1, std::memory_order_acq_rel) == 1) {
    ErrorInfo* cause = info->cause;
    info->kind->Destroy(info);
    info = cause;
  }
}

namespace Detail {

std::uint8_t* AllocateBlock(std::size_t size) noexcept {
  return size <= std::numeric_limits<std::uint32_t>::max() ? new (std::nothrow) std::uint8_t[size] : nullptr;
}

void DestroyBlock(ErrorInfo* info) { delete[] reinterpret_cast<std::uint8_t*>(info); }

ErrorInfo* CloneBlock(const ErrorInfo* info) {
  std::uint8_t* block = AllocateBlock(info->blockSize);
  if (!block)
    return nullptr;

  // The count is left out of the copy: other threads may be changing it.
  constexpr std::size_t SKIPPED = sizeof info->references;
  std::memcpy(block + SKIPPED, reinterpret_cast<const std::uint8_t*>(info) + SKIPPED, info->blockSize - SKIPPED);
  auto* clone = reinterpret_cast<ErrorInfo*>(block);
  clone->references = 1;
  clone->cause = nullptr;
  return clone;
}

void GetWideMessage(String& out, const ErrorInfo* info) {
  const auto* text = ResolveText<char16_t>(info, static_cast<const TextErrorInfo*>(info)->text);
  out = text ? text : u"";
}

const char* GetModuleArgument(const ErrorInfo*, const char* name) {
  return std::string_view(name) == "$module" ? MODULE_NAME : nullptr;
}

}  // namespace Detail
}  // namespace Common
