#include "host/language.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>

#include "common/host_imports.h"

namespace Host {
namespace {

constexpr std::size_t MAX_MODULES = 16;

// Modules subscribe while they are loaded and unsubscribe while they are unloaded, where a failure would end the
// process. So all of this is there from the first instruction to the last, and nothing allocates.
constinit std::atomic<const TextBundle*> currentBundle{&ENGLISH_TEXTS};
constinit std::mutex subscribersMutex;
constinit std::array<ResourceApi::LanguageCallback, MAX_MODULES> subscribers{};

}  // namespace

void SetTextBundle(const TextBundle* bundle) { currentBundle = bundle; }

void AnnounceLanguage() {
  // Under the lock, so that no module is unloaded while it is being called.
  const std::scoped_lock lock(subscribersMutex);
  for (const ResourceApi::LanguageCallback callback : subscribers) {
    if (callback)
      callback();
  }
}

std::size_t CountLanguageSubscribers() {
  const std::scoped_lock lock(subscribersMutex);
  return subscribers.size() - std::ranges::count(subscribers, nullptr);
}

}  // namespace Host

const void* hxq_text_bundle_get_text() {
  const Host::TextBundle* bundle = Host::currentBundle;
  if (bundle)
    return bundle->GetData();
  // As a host that has looked for a file would leave it.
  errno = ENOENT;
  return nullptr;
}

void ResourceApi::SubscribeLanguageEvents(LanguageCallback callback) {
  const std::scoped_lock lock(Host::subscribersMutex);
  std::ranges::replace(Host::subscribers, callback, nullptr);
  if (const auto slot = std::ranges::find(Host::subscribers, nullptr); slot != Host::subscribers.end())
    *slot = callback;
  if (hxq_text_bundle_get_text())
    callback();
}

void ResourceApi::UnsubscribeLanguageEvents(LanguageCallback callback) {
  const std::scoped_lock lock(Host::subscribersMutex);
  std::ranges::replace(Host::subscribers, callback, nullptr);
}
