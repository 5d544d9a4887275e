#pragma once

#include <memory>

namespace Async {

/// How a future of `Value` converts to an argument.
template <typename Value>
class FutureConversionPolicy;

template <typename Object>
class FutureConversionPolicy<std::shared_ptr<Object>> {
 public:
  virtual const std::shared_ptr<std::shared_ptr<Object>>& GetSlot() const = 0;
  virtual ~FutureConversionPolicy() = default;

  /// The object that the slot points at, which it must.
  operator const Object&() const { return **GetSlot(); }  // NOLINT(google-explicit-constructor)
};

/// A slot that one action fills and a later one reads. Copies share the slot. It does not synchronize.
template <typename Value>
class Future final : public FutureConversionPolicy<Value> {
 public:
  const std::shared_ptr<Value>& GetSlot() const override { return slot_; }

 private:
  std::shared_ptr<Value> slot_ = std::make_shared<Value>();
};

}  // namespace Async
