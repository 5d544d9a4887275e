#pragma once

/// Requests to an item provider as blocking calls that return the request's result. Not for the service's own threads.

#include <cstddef>
#include <functional>
#include <memory>

#include "async/action.h"
#include "common/error.h"
#include "items/item_provider.h"

namespace Host {

/// What the library hands out at most, in one page and in one listing.
inline constexpr std::size_t PAGE_ITEMS = 100;
inline constexpr std::size_t LISTING_ITEMS = 5000;

/// Starts an operation with a handler, and keeps its job until that has been completed.
Common::Error Await(const std::function<std::shared_ptr<Async::Job>(Async::ActionHandler&)>& start);

using Options = Vosk::Zmk::ItemProvider::Options;

/// Runs on a thread of the service or on the caller's, for one item at a time.
using ItemCallback = std::function<void(std::unique_ptr<Vosk::Zmk::Item>)>;

Common::Error Resolve(Vosk::Zmk::ItemProvider& provider, const Vosk::Zmk::ItemKey& key, const ItemCallback& onItem);

Common::Error List(Vosk::Zmk::ItemProvider& provider, const Vosk::Zmk::ItemKey& parent, const Options& options,
                   const ItemCallback& onItem);

/// Follows the subscription until a page is not full; asking for another would then wait for ever.
Common::Error ListInPages(Vosk::Zmk::ItemProvider& provider, const Vosk::Zmk::ItemKey& parent, const Options& options,
                          const ItemCallback& onItem);

}  // namespace Host
