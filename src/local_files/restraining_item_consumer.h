#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "items/item.h"

namespace Vosk::Zmk {

/// Passes a limited number of items on; drops the next one and asks the producer to stop.
class RestrainingItemConsumer final : public ItemConsumer {
 public:
  /// `inner` must outlive the last call.
  RestrainingItemConsumer(std::uint32_t limit, ItemConsumer& inner) : limit_(limit), inner_(inner) {}

  bool Consume(std::unique_ptr<Item> item) override { return ++count_ > limit_ || inner_.Consume(std::move(item)); }

 private:
  const std::uint32_t limit_;
  std::uint32_t count_ = 0;
  ItemConsumer& inner_;
};

}  // namespace Vosk::Zmk
