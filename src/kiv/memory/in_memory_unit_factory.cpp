#include "kiv/memory/in_memory_unit_factory.h"

#include <cstdint>
#include <utility>

#include "common/error_bytes.h"
#include "common/recursive_lock.h"
#include "common/scoped_lock.h"
#include "kiv/memory/array_value_holder.h"
#include "kiv/memory/composite_value_holder.h"
#include "kiv/memory/object.h"
#include "kiv/memory/traits_holder.h"

namespace Kiv {
namespace Construction {
namespace {

using UnitPointer = std::unique_ptr<Unit>;

template <typename Holder, typename... Arguments>
UnitPointer MakeObject(Arguments&&... arguments) {
  return std::make_unique<Object<Holder>>(std::in_place, std::forward<Arguments>(arguments)...);
}

template <typename T>
UnitPointer MakeScalar(T value) {
  return MakeObject<ScalarValueHolder<T>>(value);
}

template <typename T>
UnitPointer MakeComplex(const T& value) {
  return MakeObject<ComplexValueHolder<T>>(value);
}

/// A record refers to the module that raised it, which the unit may outlive; its byte form does not.
Common::Error Detach(const Common::Error& error) {
  if (!error.Failed())
    return error;
  std::uint32_t size = 0;
  const auto bytes = Common::ErrorToBytes(error, size);
  return Common::ErrorFromBytes(bytes.get(), size);
}

constinit Common::RecursiveLock defaultFactoryLock;

}  // namespace

UnitPointer InMemoryUnitFactory::CreateNil() { return MakeObject<NilValueHolder>(); }
UnitPointer InMemoryUnitFactory::CreateBoolean(bool value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateByte(unsigned char value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateSByte(signed char value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateWord(unsigned short value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateSWord(short value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateDWord(unsigned int value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateSDWord(int value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateQWord(unsigned long long value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateSQWord(long long value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateDouble(double value) { return MakeScalar(value); }
UnitPointer InMemoryUnitFactory::CreateBlob(const Blob& value) { return MakeComplex(value); }
UnitPointer InMemoryUnitFactory::CreateGuid(const Common::Guid& value) { return MakeComplex(value); }
UnitPointer InMemoryUnitFactory::CreateString(const Common::String& value) { return MakeComplex(value); }
UnitPointer InMemoryUnitFactory::CreateError(const Common::Error& value) { return MakeComplex(Detach(value)); }
UnitPointer InMemoryUnitFactory::CreateArray() { return MakeObject<ArrayValueHolder>(); }
UnitPointer InMemoryUnitFactory::CreateComposite() { return MakeObject<CompositeValueHolder>(); }

std::unique_ptr<View::Trait> InMemoryUnitFactory::CreateTrait(const Name& name, UnitPointer& value) {
  UnitPointer taken = std::move(value);
  return std::make_unique<TraitHolder>(name, taken);
}

std::unique_ptr<Property> InMemoryUnitFactory::CreateProperty(const Name& name, UnitPointer& unit) {
  UnitPointer taken = std::move(unit);
  return std::make_unique<PropertyHolder>(name, taken);
}

std::unique_ptr<UnitFactory> CreateInMemoryUnitFactory() { return std::make_unique<InMemoryUnitFactory>(); }

}  // namespace Construction

Construction::UnitFactory& DefaultUnitFactory() {
  const Common::ScopedLock lock(Construction::defaultFactoryLock);
  static const auto factory = Construction::CreateInMemoryUnitFactory();
  return *factory;
}

}  // namespace Kiv
