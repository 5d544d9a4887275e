#pragma once

#include <memory>

#include "async/idle_action.h"
#include "items/item_provider.h"

namespace Vosk::Pvx {

/// Never has anything to deliver: a request for updates completes only when its job is cancelled.
class IdleSubscription final : public Zmk::ItemUpdateSubscription {
 public:
  std::shared_ptr<Async::Job> GetUpdates(Zmk::ItemConsumer&, Async::ActionHandler& handler) override {
    return Async::IdleAction().Perform(handler);
  }
};

}  // namespace Vosk::Pvx
