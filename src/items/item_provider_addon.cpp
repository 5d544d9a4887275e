#include <exception>
#include <new>

#include "items/error_codes.h"
#include "items/item_provider_addon_base.h"

namespace Vosk::Zmk {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/zmk/common/item_provider_addon", 0x575a120dc3ce4638};

}  // namespace

Common::Error ItemProviderAddOnBase::GetProvider(Core::ComponentRegistry& registry, ItemProvider*& provider) {
  try {
    if (!provider_)
      provider_ = CreateItemProvider(registry);
    provider = provider_.get();
    return Common::Success;
  } catch (const Common::Error& error) {
    return error;
  } catch (const std::bad_alloc& exception) {
    constexpr Common::ErrorLocation site = SOURCE.At("GetProvider", 39);
    return Common::WithCause({ERROR_NO_MEMORY_FOR_PROVIDER, Common::GetText(TEXT_NO_MEMORY_FOR_PROVIDER), site},
                             {ERROR_STANDARD_EXCEPTION, exception.what(), site});
  } catch (const std::exception& exception) {
    return {ERROR_STANDARD_EXCEPTION, exception.what(), SOURCE.At("GetProvider", 43)};
  }
}

void ItemProviderAddOnBase::ReleaseProvider() { provider_.reset(); }

}  // namespace Vosk::Zmk
