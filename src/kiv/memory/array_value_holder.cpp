#include "kiv/memory/array_value_holder.h"

#include "kiv/algorithms/copy.h"
#include "kiv/error_codes.h"
#include "kiv/memory/in_memory_unit_factory.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/array_value_holder", 0xe1946b2d5c70f83a};

}  // namespace

void ArrayValueHolder::Insert(std::uint64_t index, std::unique_ptr<View::Unit> source) {
  CheckInsertion(index, source.get());
  Construction::InMemoryUnitFactory factory;
  elements_.insert(elements_.begin() + index, Util::CopyUnitWithValue(*source, factory));
}

void ArrayValueHolder::Insert(std::uint64_t index, std::unique_ptr<Construction::Unit>& unit) {
  CheckInsertion(index, unit.get());
  std::unique_ptr<Construction::Unit> taken = std::move(unit);
  elements_.insert(elements_.begin() + index, std::move(taken));
}

void ArrayValueHolder::Remove(std::uint64_t index) {
  CheckOutOfRange(index, GetSize());
  elements_.erase(elements_.begin() + index);
}

void ArrayValueHolder::PopBack() {
  if (!IsEmpty())
    elements_.pop_back();
}

void ArrayValueHolder::PopFront() {
  if (!IsEmpty())
    Remove(0);
}

void ArrayValueHolder::CheckOutOfRange(std::uint64_t index, std::uint64_t limit) {
  if (index >= limit)
    ThrowIndexOutOfRange(SOURCE.At("CheckOutOfRange", __LINE__));
}

void ArrayValueHolder::CheckInsertion(std::uint64_t index, const View::Unit* unit) const {
  CheckOutOfRange(index, GetSize() + 1);
  if (!unit)
    ThrowNullArgument(SOURCE.At("Insert", __LINE__));
}

Construction::Unit& ArrayValueHolder::Element(std::uint64_t index) const {
  CheckOutOfRange(index, GetSize());
  return *elements_[index];
}

}  // namespace Kiv
