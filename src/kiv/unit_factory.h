#pragma once

#include <memory>
#include <tuple>

#include "kiv/construction.h"

namespace Kiv {
namespace Construction {

/// Makes new objects without traits, which do not refer back to it.
class UnitFactory : Common::NonCopyable {
 public:
  virtual ~UnitFactory() = default;

  virtual std::unique_ptr<Unit> CreateNil() = 0;
  virtual std::unique_ptr<Unit> CreateBoolean(bool value) = 0;
  virtual std::unique_ptr<Unit> CreateByte(unsigned char value) = 0;
  virtual std::unique_ptr<Unit> CreateSByte(signed char value) = 0;
  virtual std::unique_ptr<Unit> CreateWord(unsigned short value) = 0;
  virtual std::unique_ptr<Unit> CreateSWord(short value) = 0;
  virtual std::unique_ptr<Unit> CreateDWord(unsigned int value) = 0;
  virtual std::unique_ptr<Unit> CreateSDWord(int value) = 0;
  virtual std::unique_ptr<Unit> CreateQWord(unsigned long long value) = 0;
  virtual std::unique_ptr<Unit> CreateSQWord(long long value) = 0;
  virtual std::unique_ptr<Unit> CreateDouble(double value) = 0;
  virtual std::unique_ptr<Unit> CreateBlob(const Blob& value) = 0;
  virtual std::unique_ptr<Unit> CreateGuid(const Common::Guid& value) = 0;
  virtual std::unique_ptr<Unit> CreateString(const Common::String& value) = 0;
  virtual std::unique_ptr<Unit> CreateError(const Common::Error& value) = 0;
  virtual std::unique_ptr<Unit> CreateArray() = 0;
  virtual std::unique_ptr<Unit> CreateComposite() = 0;

  /// These two take the unit, also when they fail, and raise `NullArgument` when there is none.
  virtual std::unique_ptr<View::Trait> CreateTrait(const Name& name, std::unique_ptr<Unit>& value) = 0;
  virtual std::unique_ptr<Property> CreateProperty(const Name& name, std::unique_ptr<Unit>& unit) = 0;
};

}  // namespace Construction

/// A unit of the kind that holds a `T`. Nothing is converted.
template <StoredType T>
std::unique_ptr<Construction::Unit> CreateUnit(Construction::UnitFactory& factory, const T& value) {
  using Factory = Construction::UnitFactory;
  constexpr auto CREATE = std::get<KIND_OF<T>>(
      std::tuple(&Factory::CreateNil, &Factory::CreateBoolean, &Factory::CreateByte, &Factory::CreateSByte,
                 &Factory::CreateWord, &Factory::CreateSWord, &Factory::CreateDWord, &Factory::CreateSDWord,
                 &Factory::CreateQWord, &Factory::CreateSQWord, &Factory::CreateDouble, &Factory::CreateBlob,
                 &Factory::CreateGuid, &Factory::CreateString, &Factory::CreateError));
  return (factory.*CREATE)(value);
}

/// The host's factory, asked for anew at each call. Never null, and valid while the library is loaded.
Construction::UnitFactory* GetViewUnitFactory();

}  // namespace Kiv
