// The positions and types of the virtual operations are the contract with the host, and no other test would see them
// change. Each row spells the operation's whole type, so a row that no longer fits stops the build.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kiv/unit_factory.h"
#include "tests/support/classes.h"
#include "tests/support/slots.h"

namespace Kiv {
namespace {

using Testing::BaseAt;
using Testing::DESTRUCTOR;
using Testing::ExpectInterface;
using Testing::ExpectSlots;
using Testing::Slot;

// The visitors and the factory take their value types from this list, so it is spelled out here once.
static_assert(
    std::is_same_v<KindList<void, std::type_identity_t, std::type_identity_t, void, void>,
                   std::tuple<void, bool, unsigned char, signed char, unsigned short, short, unsigned int, int,
                              unsigned long long, long long, double, std::vector<unsigned char>,
                              Common::GuidTemplate<Common::LittleEndian>, std::u16string, Common::Error, void, void>>,
    "the value types of the kinds, in the order of the kinds");
static_assert(Testing::STANDS_FOR<Blob::value_type, unsigned char, 1> &&
              std::is_same_v<Blob, std::vector<unsigned char>>);
static_assert(Testing::STANDS_FOR<Common::String::value_type, char16_t, 2> &&
              std::is_same_v<Common::String, std::u16string>);

template <typename Visitor, KindIndex... KIND>
void ExpectVisitsInKindOrder(std::integer_sequence<KindIndex, KIND...>) {
  ExpectSlots<Visitor>({DESTRUCTOR, Slot<void(typename Visitor::template Value<KIND>&), Visitor>(&Visitor::Visit)...});
}

TEST(KivInterfaces, UnitsAndValuesKeepTheirSlots) {
  using Traits = ItemProcessor<const View::Trait>&;
  ExpectSlots<Construction::Unit>({DESTRUCTOR, Slot<void(View::UnitReader&) const>(&View::Unit::Accept),
                                   Slot<const View::Traits&() const>(&View::Unit::GetTraits),
                                   Slot<void(Modification::UnitWriter&)>(&Modification::Unit::Accept),
                                   Slot<void(Construction::UnitBuilder&)>(&Construction::Unit::Accept),
                                   Slot<Construction::Traits&()>(&Construction::Unit::GetTraits)});
  ExpectSlots<Construction::Traits>({DESTRUCTOR, Slot<void(Traits) const>(&View::Traits::ForEach),
                                     Slot<void(const Name&, Traits) const>(&View::Traits::ForEach),
                                     Slot<void(std::unique_ptr<View::Trait>&)>(&Construction::Traits::Add),
                                     Slot<std::uint32_t(const Name&)>(&Construction::Traits::Remove)});
  ExpectSlots<View::Trait>({DESTRUCTOR, Slot<const Name&() const>(&View::Trait::GetName),
                            Slot<const View::Unit&() const>(&View::Trait::GetValue)});
  ExpectSlots<Modification::Property>({DESTRUCTOR, Slot<const Name&() const>(&View::Property::GetName),
                                       Slot<const View::Unit&() const>(&View::Property::GetUnit),
                                       Slot<Modification::Unit&()>(&Modification::Property::GetUnit)});
  ExpectSlots<Construction::Property>({DESTRUCTOR, Slot<const Name&() const>(&View::Property::GetName),
                                       Slot<const View::Unit&() const>(&View::Property::GetUnit),
                                       Slot<Construction::Unit&()>(&Construction::Property::GetUnit)});
  ExpectSlots<Construction::NilValue>({DESTRUCTOR});
  ExpectSlots<Construction::ScalarValue<int>>({DESTRUCTOR, Slot<int() const>(&View::ScalarValue<int>::Get),
                                               Slot<void(int)>(&Modification::ScalarValue<int>::Set)});
  ExpectSlots<Construction::ComplexValue<Blob>>({DESTRUCTOR, Slot<const Blob&() const>(&View::ComplexValue<Blob>::Get),
                                                 Slot<void(const Blob&)>(&Modification::ComplexValue<Blob>::Set)});
}

TEST(KivInterfaces, ArraysKeepTheirSlots) {
  using V = View::ArrayValue;
  using M = Modification::ArrayValue;
  using C = Construction::ArrayValue;
  using Reader = ItemProcessor<const View::Unit>&;
  using Modifier = ItemProcessor<Modification::Unit>&;
  using Builder = ItemProcessor<Construction::Unit>&;
  using Copied = std::unique_ptr<View::Unit>;
  using Owned = std::unique_ptr<Construction::Unit>&;
  ExpectSlots<C>({DESTRUCTOR,
                  Slot<bool() const>(&V::IsEmpty),
                  Slot<std::uint64_t() const>(&V::GetSize),
                  Slot<bool(Reader) const>(&V::Front),
                  Slot<bool(Reader) const>(&V::Back),
                  Slot<bool(std::uint64_t, Reader) const>(&V::At),
                  Slot<void(Reader) const>(&V::ForEach),
                  Slot<void()>(&M::Clear),
                  Slot<void(std::uint64_t, Copied)>(&M::Insert),
                  Slot<void(std::uint64_t)>(&M::Remove),
                  Slot<bool(Modifier)>(&M::Front),
                  Slot<bool(Modifier)>(&M::Back),
                  Slot<void(Copied)>(&M::PushBack),
                  Slot<void(Copied)>(&M::PushFront),
                  Slot<void()>(&M::PopBack),
                  Slot<void()>(&M::PopFront),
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
  using Reader = ItemProcessor<const View::Property>&;
  using Modifier = ItemProcessor<Modification::Property>&;
  using Builder = ItemProcessor<Construction::Property>&;
  ExpectSlots<C>({DESTRUCTOR, Slot<void(Reader) const>(&V::ForEach), Slot<bool(const Name&, Reader) const>(&V::Find),
                  Slot<PropertyIterator<const View::Property>() const>(&V::GetIterator),
                  Slot<void(Modifier)>(&M::ForEach), Slot<bool(const Name&, Modifier)>(&M::Find),
                  Slot<void(Builder)>(&C::ForEach), Slot<bool(const Name&, Builder)>(&C::Find),
                  Slot<void(std::unique_ptr<Construction::Property>&)>(&C::Set), Slot<void(const Name&)>(&C::Remove),
                  Slot<PropertyIterator<Construction::Property>()>(&C::GetIterator)});
}

TEST(KivInterfaces, ProcessorsAndIteratorsKeepTheirSlots) {
  using Processor = ItemProcessor<const View::Unit>;
  using State = PropertyIterator<const View::Property>::State;
  ExpectSlots<Processor>({DESTRUCTOR, Slot<bool(const View::Unit&)>(&Processor::Process)});
  ExpectSlots<State>({DESTRUCTOR, Slot<const View::Property&() const>(&State::Current), Slot<void()>(&State::Next),
                      Slot<bool() const>(&State::IsValid)});
}

TEST(KivInterfaces, VisitorsAndFactoriesGoInTheOrderOfTheKinds) {
  constexpr std::make_integer_sequence<KindIndex, KIND_COUNT> KINDS;
  ExpectVisitsInKindOrder<View::UnitReader>(KINDS);
  ExpectVisitsInKindOrder<Modification::UnitWriter>(KINDS);
  ExpectVisitsInKindOrder<Construction::UnitBuilder>(KINDS);

  using F = Construction::UnitFactory;
  using Made = std::unique_ptr<Construction::Unit>;
  ExpectSlots<F>({DESTRUCTOR,
                  Slot<Made()>(&F::CreateNil),
                  Slot<Made(bool)>(&F::CreateBoolean),
                  Slot<Made(unsigned char)>(&F::CreateByte),
                  Slot<Made(signed char)>(&F::CreateSByte),
                  Slot<Made(unsigned short)>(&F::CreateWord),
                  Slot<Made(short)>(&F::CreateSWord),
                  Slot<Made(unsigned int)>(&F::CreateDWord),
                  Slot<Made(int)>(&F::CreateSDWord),
                  Slot<Made(unsigned long long)>(&F::CreateQWord),
                  Slot<Made(long long)>(&F::CreateSQWord),
                  Slot<Made(double)>(&F::CreateDouble),
                  Slot<Made(const Blob&)>(&F::CreateBlob),
                  Slot<Made(const Common::Guid&)>(&F::CreateGuid),
                  Slot<Made(const Common::String&)>(&F::CreateString),
                  Slot<Made(const Common::Error&)>(&F::CreateError),
                  Slot<Made()>(&F::CreateArray),
                  Slot<Made()>(&F::CreateComposite),
                  Slot<std::unique_ptr<View::Trait>(const Name&, Made&)>(&F::CreateTrait),
                  Slot<std::unique_ptr<Construction::Property>(const Name&, Made&)>(&F::CreateProperty)});
}

/// The faces of one kind of value: each stands on the one before it, the first on nothing that the host sees.
template <typename Viewed, typename Modified, typename Constructed>
void ExpectFaces() {
  ExpectInterface<Viewed>({BaseAt<Common::NonCopyable>(0)});
  ExpectInterface<Modified>({BaseAt<Viewed>(0)});
  ExpectInterface<Constructed>({BaseAt<Modified>(0)});
}

template <typename... Types>
void ExpectFacesOfValues() {
  (ExpectFaces<View::ScalarValue<Types>, Modification::ScalarValue<Types>, Construction::ScalarValue<Types>>(), ...);
}

template <typename... Types>
void ExpectFacesOfObjects() {
  (ExpectFaces<View::ComplexValue<Types>, Modification::ComplexValue<Types>, Construction::ComplexValue<Types>>(), ...);
}

TEST(KivInterfaces, UnitsKeepTheirBasesAndHoldNoFields) {
  const std::vector<Testing::BaseRow> uncopyable = {BaseAt<Common::NonCopyable>(0)};

  ExpectFaces<View::Unit, Modification::Unit, Construction::Unit>();
  ExpectFaces<View::Traits, Modification::Traits, Construction::Traits>();
  ExpectFaces<View::Property, Modification::Property, Construction::Property>();
  ExpectFaces<View::NilValue, Modification::NilValue, Construction::NilValue>();
  ExpectFaces<View::ArrayValue, Modification::ArrayValue, Construction::ArrayValue>();
  ExpectFaces<View::CompositeValue, Modification::CompositeValue, Construction::CompositeValue>();
  ExpectFacesOfValues<bool, unsigned char, signed char, unsigned short, short, unsigned int, int, unsigned long long,
                      long long, double>();
  ExpectFacesOfObjects<Blob, Common::Guid, Common::String, Common::Error>();
  ExpectInterface<View::Trait>(uncopyable);

  ExpectInterface<View::UnitReader>(uncopyable);
  ExpectInterface<Modification::UnitWriter>(uncopyable);
  ExpectInterface<Construction::UnitBuilder>(uncopyable);
  ExpectInterface<Construction::UnitFactory>(uncopyable);
  ExpectInterface<ItemProcessor<const View::Unit>>(uncopyable);
  ExpectInterface<ItemProcessor<Modification::Unit>>(uncopyable);
  ExpectInterface<ItemProcessor<Construction::Unit>>(uncopyable);
  ExpectInterface<ItemProcessor<const View::Trait>>(uncopyable);
  ExpectInterface<ItemProcessor<const View::Property>>(uncopyable);
  ExpectInterface<ItemProcessor<Modification::Property>>(uncopyable);
  ExpectInterface<ItemProcessor<Construction::Property>>(uncopyable);
  ExpectInterface<PropertyIterator<const View::Property>::State>(uncopyable);
  ExpectInterface<PropertyIterator<Construction::Property>::State>(uncopyable);
}

}  // namespace
}  // namespace Kiv
