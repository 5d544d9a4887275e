#pragma once

/// The host's language and its events. A subscriber is called back at once when there is a bundle, English at first.

#include <cstddef>

#include "host/text_bundle.h"

namespace Host {

/// Replaces the bundle that the host hands out, without telling anybody. Null stands for none.
void SetTextBundle(const TextBundle* bundle);

/// Calls every subscriber.
void AnnounceLanguage();

/// One for each module that has looked a text up and is still loaded, the host's own among them.
std::size_t CountLanguageSubscribers();

}  // namespace Host
