#pragma once

/// Lambdas in place of processors. Nothing here allocates. A container hands out its items in its own face.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "kiv/view.h"

namespace Kiv {

/// Runs a function, which returns true to stop, or nothing to go on.
template <typename Item, typename Function>
class ProcessorAdaptor final : public ItemProcessor<Item> {
 public:
  explicit ProcessorAdaptor(Function function) : function_(std::move(function)) {}

  bool Process(Item& item) override {
    if constexpr (std::is_void_v<decltype(function_(item))>) {
      function_(item);
      return false;
    } else {
      return function_(item);
    }
  }

 private:
  Function function_;
};

template <typename Item, typename Function>
ProcessorAdaptor<Item, Function> MakeProcessor(Function function) {
  return ProcessorAdaptor<Item, Function>(std::move(function));
}

/// Calls `function` for the elements of an array, the properties of a composite or the traits of a unit, in order.
template <typename Container, typename Function>
void ForEach(Container& container, Function function) {
  auto processor = MakeProcessor<typename Container::Item>(std::move(function));
  container.ForEach(processor);
}

/// The same for the traits of one name.
template <typename Function>
void ForEach(const View::Traits& traits, const Name& name, Function function) {
  auto processor = MakeProcessor<const View::Trait>(std::move(function));
  traits.ForEach(name, processor);
}

/// These two stop at the first item that satisfies the predicate.
template <typename Container, typename Predicate>
bool AnyOf(Container& container, Predicate predicate) {
  bool found = false;
  ForEach(container, [&](auto& item) { return found = predicate(item); });
  return found;
}

template <typename Predicate>
bool AnyOf(const View::Traits& traits, const Name& name, Predicate predicate) {
  bool found = false;
  ForEach(traits, name, [&](const View::Trait& trait) { return found = predicate(trait); });
  return found;
}

template <typename Container, typename Predicate>
bool AllOf(Container& container, Predicate predicate) {
  return !AnyOf(container, [&](auto& item) { return !predicate(item); });
}

/// Keeps the first item that it is given, and stops.
template <typename Item>
struct ItemResolver final : ItemProcessor<Item> {
  bool Process(Item& item) override {
    result = &item;
    return true;
  }

  Item* result = nullptr;
};

/// The property of the name; null when there is none.
template <typename Composite>
typename Composite::Item* FindIn(Composite& composite, const Name& name) {
  ItemResolver<typename Composite::Item> resolver;
  composite.Find(name, resolver);
  return resolver.result;
}

/// The element at the index. Raises `IndexOutOfRange` when there is none; null only if the array fails to raise it.
template <typename Array>
typename Array::Item* ElementAt(Array& array, std::uint64_t index) {
  ItemResolver<typename Array::Item> resolver;
  array.At(index, resolver);
  return resolver.result;
}

}  // namespace Kiv
