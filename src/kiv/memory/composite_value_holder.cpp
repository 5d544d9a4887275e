#include "kiv/memory/composite_value_holder.h"

#include <cstddef>
#include <utility>

#include "kiv/error_codes.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/composite_value_holder", 0x7a3fd60c82e594b1};
constexpr Common::SourceFile PROPERTY_SOURCE{"enterprise/common/kiv/property_holder", 0x58c2b9e4071d3fa6};

/// The attributes of an item fit, and so take one allocation rather than four.
constexpr std::size_t FIRST_CAPACITY = 8;

}  // namespace

PropertyHolder::PropertyHolder(const Name& name, std::unique_ptr<Construction::Unit>& unit)
    : name_(name), unit_(std::move(unit)) {
  if (!unit_)
    ThrowNullArgument(PROPERTY_SOURCE.At("PropertyHolder", __LINE__));
}

/// An index into the live list, so changes to the composite shift what it shows but never leave it dangling.
template <typename Face>
class CompositeValueHolder::IteratorState final : public PropertyIterator<Face>::State {
 public:
  explicit IteratorState(const Members<Construction::Property>& properties) : properties_(properties) {}

  Face& Current() const override {
    if (!IsValid())
      ThrowIndexOutOfRange(SOURCE.At("Current", __LINE__));
    return *properties_[index_];
  }

  void Next() override {
    if (IsValid())
      ++index_;
  }

  bool IsValid() const override { return index_ < properties_.size(); }

 private:
  std::size_t index_ = 0;
  const Members<Construction::Property>& properties_;
};

template <typename Face>
bool CompositeValueHolder::ProcessNamed(const Name& name, ItemProcessor<Face>& processor) const {
  const std::size_t index = LowerBound(properties_, name);
  if (!HasNameAt(properties_, index, name))
    return false;
  processor.Process(*properties_[index]);
  return true;
}

void CompositeValueHolder::ForEach(ItemProcessor<const View::Property>& processor) const {
  ProcessMembers(properties_, processor);
}

void CompositeValueHolder::ForEach(ItemProcessor<Modification::Property>& processor) {
  ProcessMembers(properties_, processor);
}

void CompositeValueHolder::ForEach(ItemProcessor<Construction::Property>& processor) {
  ProcessMembers(properties_, processor);
}

bool CompositeValueHolder::Find(const Name& name, ItemProcessor<const View::Property>& processor) const {
  return ProcessNamed(name, processor);
}

bool CompositeValueHolder::Find(const Name& name, ItemProcessor<Modification::Property>& processor) {
  return ProcessNamed(name, processor);
}

bool CompositeValueHolder::Find(const Name& name, ItemProcessor<Construction::Property>& processor) {
  return ProcessNamed(name, processor);
}

PropertyIterator<const View::Property> CompositeValueHolder::GetIterator() const {
  return PropertyIterator<const View::Property>(std::make_shared<IteratorState<const View::Property>>(properties_));
}

PropertyIterator<Construction::Property> CompositeValueHolder::GetIterator() {
  return PropertyIterator<Construction::Property>(std::make_shared<IteratorState<Construction::Property>>(properties_));
}

void CompositeValueHolder::Set(std::unique_ptr<Construction::Property>& property) {
  if (!property)
    ThrowNullArgument(SOURCE.At("Set", __LINE__));
  std::unique_ptr<Construction::Property> taken = std::move(property);
  const Name& name = taken->GetName();
  properties_.reserve(FIRST_CAPACITY);

  // A copy sets its properties in order, and so needs no search.
  const bool isLast = properties_.empty() || properties_.back()->GetName() < name;
  const std::size_t place = isLast ? properties_.size() : LowerBound(properties_, name);
  if (HasNameAt(properties_, place, name))
    properties_[place] = std::move(taken);
  else
    properties_.insert(properties_.begin() + place, std::move(taken));
}

void CompositeValueHolder::Remove(const Name& name) {
  const std::size_t index = LowerBound(properties_, name);
  if (HasNameAt(properties_, index, name))
    properties_.erase(properties_.begin() + index);
}

}  // namespace Kiv
