#include "kiv/algorithms/copy.h"

#include "kiv/error_codes.h"
#include "kiv/processors.h"
#include "kiv/types_mismatch.h"

namespace Kiv::Util {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/copy", 0x4d81e7a3b62f90c5};

using Construction::UnitFactory;
using UnitPointer = std::unique_ptr<Construction::Unit>;

void RequireCopy(const UnitPointer& copy) {
  if (!copy)
    ThrowNullArgument(SOURCE.At("CopyUnit", __LINE__));
}

UnitPointer CopyValue(const View::NilValue&, UnitFactory& factory) { return factory.CreateNil(); }

template <typename Face>
UnitPointer CopyValue(const Face& source, UnitFactory& factory) {
  return CreateUnit(factory, source.Get());
}

UnitPointer CopyValue(const View::ArrayValue& source, UnitFactory& factory) {
  UnitPointer copy = factory.CreateArray();
  Construction::ArrayValue& target = RequireKind<KIND_ARRAY>(*copy);
  ForEach(source, [&](const View::Unit& element) {
    UnitPointer elementCopy = CopyUnit(element, factory);
    target.PushBack(elementCopy);
  });
  return copy;
}

UnitPointer CopyValue(const View::CompositeValue& source, UnitFactory& factory) {
  UnitPointer copy = factory.CreateComposite();
  Construction::CompositeValue& target = RequireKind<KIND_COMPOSITE>(*copy);
  ForEach(source, [&](const View::Property& property) {
    UnitPointer unitCopy = CopyUnit(property.GetUnit(), factory);
    auto propertyCopy = factory.CreateProperty(property.GetName(), unitCopy);
    target.Set(propertyCopy);
  });
  return copy;
}

}  // namespace

UnitPointer CopyUnit(const View::Unit& source, UnitFactory& factory) {
  UnitPointer copy;
  VisitValue(source, [&](const auto& value) { copy = CopyValue(value, factory); });
  ForEach(source.GetTraits(), [&](const View::Trait& trait) {
    // Traits need a unit to sit on; without traits, the holder that would take the copy refuses it.
    RequireCopy(copy);
    UnitPointer valueCopy = CopyUnit(trait.GetValue(), factory);
    auto traitCopy = factory.CreateTrait(trait.GetName(), valueCopy);
    copy->GetTraits().Add(traitCopy);
  });
  return copy;
}

UnitPointer CopyUnitWithValue(const View::Unit& source, UnitFactory& factory) {
  UnitPointer copy = CopyUnit(source, factory);
  RequireCopy(copy);
  return copy;
}

}  // namespace Kiv::Util
