#include "kiv/memory/traits_holder.h"

#include <cstddef>
#include <utility>

#include "kiv/algorithms/compare.h"
#include "kiv/algorithms/equality.h"
#include "kiv/error_codes.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/traits_holder", 0x2f58a1c7d9036be4};
constexpr Common::SourceFile TRAIT_SOURCE{"enterprise/common/kiv/trait_holder", 0xc40e97b315fa28d6};

}  // namespace

TraitHolder::TraitHolder(const Name& name, std::unique_ptr<Construction::Unit>& value)
    : name_(name), value_(std::move(value)) {
  if (!value_)
    ThrowNullArgument(TRAIT_SOURCE.At("TraitHolder", __LINE__));
}

void TraitsHolder::ForEach(ItemProcessor<const View::Trait>& processor) const { ProcessMembers(traits_, processor); }

void TraitsHolder::ForEach(const Name& name, ItemProcessor<const View::Trait>& processor) const {
  for (std::size_t index = LowerBound(traits_, name); HasNameAt(traits_, index, name); ++index) {
    if (processor.Process(*traits_[index]))
      return;
  }
}

void TraitsHolder::Add(std::unique_ptr<View::Trait>& trait) {
  std::unique_ptr<View::Trait> taken = std::move(trait);
  if (!taken)
    ThrowNullArgument(SOURCE.At("Add", __LINE__));

  // The order of units is not transitive, so the namesakes are tried one by one: a bisection could miss an equal one.
  const Name& name = taken->GetName();
  std::size_t place = LowerBound(traits_, name);
  if (HasNameAt(traits_, place, name) && Util::FindEqualTrait(*this, *taken))
    return;
  while (HasNameAt(traits_, place, name) && !Util::UnitLess(taken->GetValue(), traits_[place]->GetValue()))
    ++place;
  traits_.insert(traits_.begin() + place, std::move(taken));
}

std::uint32_t TraitsHolder::Remove(const Name& name) {
  const std::size_t first = LowerBound(traits_, name);
  std::uint32_t count = 0;
  while (HasNameAt(traits_, first + count, name))
    ++count;
  traits_.erase(traits_.begin() + first, traits_.begin() + first + count);
  return count;
}

}  // namespace Kiv
