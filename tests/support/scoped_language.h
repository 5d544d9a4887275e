#pragma once

#include "common/non_copyable.h"
#include "host/language.h"
#include "host/text_bundle.h"

namespace Testing {

inline constexpr Host::TextBundle NO_TEXTS({});

/// Switches the host to another bundle, and back to English at the end of the scope.
class ScopedLanguage : Common::NonCopyable {
 public:
  explicit ScopedLanguage(const Host::TextBundle& bundle) { SwitchTo(bundle); }
  ~ScopedLanguage() { SwitchTo(Host::ENGLISH_TEXTS); }

 private:
  static void SwitchTo(const Host::TextBundle& bundle) {
    Host::SetTextBundle(&bundle);
    Host::AnnounceLanguage();
  }
};

}  // namespace Testing
