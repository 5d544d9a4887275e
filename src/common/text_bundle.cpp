#include "common/text_bundle.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include "common/host_imports.h"
#include "common/scope_exit.h"
#include "common/unaligned.h"

namespace Common {
namespace {

using Entry = std::uint32_t;

constinit std::atomic<const std::byte*> currentBundle{nullptr};

void OnLanguageChanged() {
  const auto* bundle = static_cast<const std::byte*>(hxq_text_bundle_get_text());
  if (!bundle || ReadUnaligned<TextBundleHeader>(bundle).stamp != TEXT_BUNDLE_STAMP)
    std::abort();
  currentBundle.store(bundle, std::memory_order_release);
}

void UnsubscribeTextBundle() { ResourceApi::UnsubscribeLanguageEvents(OnLanguageChanged); }

const std::byte* GetBundle() {
  if (const std::byte* bundle = currentBundle.load(std::memory_order_acquire))
    return bundle;

  const ScopeExit restoreErrno([saved = errno] { errno = saved; });
  ResourceApi::SubscribeLanguageEvents(OnLanguageChanged);
  static const ScopeExit unsubscribeAtUnload(UnsubscribeTextBundle);
  return currentBundle.load(std::memory_order_acquire);
}

}  // namespace

const char16_t* GetText(TextId id) {
  const std::byte* bundle = GetBundle();
  if (!bundle)
    return nullptr;

  const std::uint64_t size = ReadUnaligned<TextBundleHeader>(bundle).size;
  const auto entry = static_cast<std::uint64_t>(id);
  if (entry < sizeof(TextBundleHeader) || entry % sizeof(Entry) != 0 || entry + sizeof(Entry) > size)
    return nullptr;

  const std::uint64_t text = entry + ReadUnaligned<Entry>(bundle + entry);
  if (text == entry || text % sizeof(char16_t) != 0 || text + sizeof(char16_t) > size)
    return nullptr;
  return reinterpret_cast<const char16_t*>(bundle + text);
}

bool IsInTextBundle(const void* address) noexcept {
  const std::byte* bundle = currentBundle.load(std::memory_order_acquire);
  // An address before the bundle wraps around to a huge distance.
  const auto distance = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(bundle);
  return bundle && distance < ReadUnaligned<TextBundleHeader>(bundle).size;
}

}  // namespace Common
