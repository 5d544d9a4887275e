// The positions of the virtual operations are the contract with the host, and no other test would see them move.

#include <cstdint>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "kiv/unit_factory.h"
#include "tests/support/slots.h"

namespace Kiv {
namespace {

using Testing::DESTRUCTOR;
using Testing::ExpectSlots;
using Testing::Slot;

template <typename Visitor, KindIndex... KIND>
void ExpectVisitsInKindOrder(std::integer_sequence<KindIndex, KIND...>) {
  ExpectSlots<Visitor>({DESTRUCTOR, Slot<void(typename Visitor::template Value<KIND>&), Visitor>(&Visitor::Visit)...});
}

TEST(KivInterfaces, UnitsAndValuesKeepTheirSlots) {
  using Traits = ItemProcessor<const View::Trait>&;
  ExpectSlots<Construction::Unit>({DESTRUCTOR, Slot(&View::Unit::Accept), Slot(&View::Unit::GetTraits),
                                   Slot<void(Modification::UnitWriter&)>(&Modification::Unit::Accept),
                                   Slot<void(Construction::UnitBuilder&)>(&Construction::Unit::Accept),
                                   Slot<Construction::Traits&()>(&Construction::Unit::GetTraits)});
  ExpectSlots<Construction::Traits>({DESTRUCTOR, Slot<void(Traits) const>(&View::Traits::ForEach),
                                     Slot<void(const Name&, Traits) const>(&View::Traits::ForEach),
                                     Slot(&Construction::Traits::Add), Slot(&Construction::Traits::Remove)});
  ExpectSlots<View::Trait>({DESTRUCTOR, Slot(&View::Trait::GetName), Slot(&View::Trait::GetValue)});
  ExpectSlots<Construction::Property>({DESTRUCTOR, Slot(&View::Property::GetName), Slot(&View::Property::GetUnit),
                                       Slot<Construction::Unit&()>(&Construction::Property::GetUnit)});
  ExpectSlots<Construction::NilValue>({DESTRUCTOR});
  ExpectSlots<Construction::ScalarValue<int>>(
      {DESTRUCTOR, Slot(&View::ScalarValue<int>::Get), Slot(&Modification::ScalarValue<int>::Set)});
  ExpectSlots<Construction::ComplexValue<Blob>>(
      {DESTRUCTOR, Slot(&View::ComplexValue<Blob>::Get), Slot(&Modification::ComplexValue<Blob>::Set)});
}

TEST(KivInterfaces, ArraysKeepTheirSlots) {
  using V = View::ArrayValue;
  using M = Modification::ArrayValue;
  using C = Construction::ArrayValue;
  using Modifier = ItemProcessor<Modification::Unit>&;
  using Builder = ItemProcessor<Construction::Unit>&;
  using Owned = std::unique_ptr<Construction::Unit>&;
  ExpectSlots<C>({DESTRUCTOR,
                  Slot(&V::IsEmpty),
                  Slot(&V::GetSize),
                  Slot(&V::Front),
                  Slot(&V::Back),
                  Slot(&V::At),
                  Slot(&V::ForEach),
                  Slot(&M::Clear),
                  Slot(&M::Insert),
                  Slot(&M::Remove),
                  Slot<bool(Modifier)>(&M::Front),
                  Slot<bool(Modifier)>(&M::Back),
                  Slot(&M::PushBack),
                  Slot(&M::PushFront),
                  Slot(&M::PopBack),
                  Slot(&M::PopFront),
                  Slot<bool(std::uint64_t, Modifier)>(&M::At),
                  Slot<void(Modifier)>(&M::ForEach),
                  Slot<void(std::uint64_t, Owned)>(&C::Insert),
                  Slot<bool(Builder)>(&C::Front),
                  Slot<bool(Builder)>(&C::Back),
                  Slot<void(Owned)>(&C::PushBack),
                  Slot<void(Owned)>(&C::PushFront),
                  Slot<bool(std::uint64_t, Builder)>(&C::At),
                  Slot<void(Builder)>(&C::ForEach)});
}

TEST(KivInterfaces, CompositesKeepTheirSlots) {
  using V = View::CompositeValue;
  using M = Modification::CompositeValue;
  using C = Construction::CompositeValue;
  using Modifier = ItemProcessor<Modification::Property>&;
  using Builder = ItemProcessor<Construction::Property>&;
  ExpectSlots<C>({DESTRUCTOR, Slot(&V::ForEach), Slot(&V::Find), Slot(&V::GetIterator),
                  Slot<void(Modifier)>(&M::ForEach), Slot<bool(const Name&, Modifier)>(&M::Find),
                  Slot<void(Builder)>(&C::ForEach), Slot<bool(const Name&, Builder)>(&C::Find), Slot(&C::Set),
                  Slot(&C::Remove), Slot<PropertyIterator<Construction::Property>()>(&C::GetIterator)});
}

TEST(KivInterfaces, ProcessorsAndIteratorsKeepTheirSlots) {
  using Processor = ItemProcessor<const View::Unit>;
  using State = PropertyIterator<const View::Property>::State;
  ExpectSlots<Processor>({DESTRUCTOR, Slot(&Processor::Process)});
  ExpectSlots<State>({DESTRUCTOR, Slot(&State::Current), Slot(&State::Next), Slot(&State::IsValid)});
}

TEST(KivInterfaces, VisitorsAndFactoriesGoInTheOrderOfTheKinds) {
  constexpr std::make_integer_sequence<KindIndex, KIND_COUNT> KINDS;
  ExpectVisitsInKindOrder<View::UnitReader>(KINDS);
  ExpectVisitsInKindOrder<Modification::UnitWriter>(KINDS);
  ExpectVisitsInKindOrder<Construction::UnitBuilder>(KINDS);

  using F = Construction::UnitFactory;
  ExpectSlots<F>({DESTRUCTOR,
                  Slot(&F::CreateNil),
                  Slot(&F::CreateBoolean),
                  Slot(&F::CreateByte),
                  Slot(&F::CreateSByte),
                  Slot(&F::CreateWord),
                  Slot(&F::CreateSWord),
                  Slot(&F::CreateDWord),
                  Slot(&F::CreateSDWord),
                  Slot(&F::CreateQWord),
                  Slot(&F::CreateSQWord),
                  Slot(&F::CreateDouble),
                  Slot(&F::CreateBlob),
                  Slot(&F::CreateGuid),
                  Slot(&F::CreateString),
                  Slot(&F::CreateError),
                  Slot(&F::CreateArray),
                  Slot(&F::CreateComposite),
                  Slot(&F::CreateTrait),
                  Slot(&F::CreateProperty)});
}

}  // namespace
}  // namespace Kiv
