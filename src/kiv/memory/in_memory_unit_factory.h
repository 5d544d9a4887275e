#pragma once

#include <memory>

#include "kiv/unit_factory.h"

namespace Kiv {
namespace Construction {

/// A factory of the library's own units. It has no state, so any thread may use it and its units may outlive it.
/// Its `CreateError` stores a copy of a failure that shares nothing with the module that raised it.
class InMemoryUnitFactory final : public UnitFactory {
 public:
  std::unique_ptr<Unit> CreateNil() override;
  std::unique_ptr<Unit> CreateBoolean(bool value) override;
  std::unique_ptr<Unit> CreateByte(unsigned char value) override;
  std::unique_ptr<Unit> CreateSByte(signed char value) override;
  std::unique_ptr<Unit> CreateWord(unsigned short value) override;
  std::unique_ptr<Unit> CreateSWord(short value) override;
  std::unique_ptr<Unit> CreateDWord(unsigned int value) override;
  std::unique_ptr<Unit> CreateSDWord(int value) override;
  std::unique_ptr<Unit> CreateQWord(unsigned long long value) override;
  std::unique_ptr<Unit> CreateSQWord(long long value) override;
  std::unique_ptr<Unit> CreateDouble(double value) override;
  std::unique_ptr<Unit> CreateBlob(const Blob& value) override;
  std::unique_ptr<Unit> CreateGuid(const Common::Guid& value) override;
  std::unique_ptr<Unit> CreateString(const Common::String& value) override;
  std::unique_ptr<Unit> CreateError(const Common::Error& value) override;
  std::unique_ptr<Unit> CreateArray() override;
  std::unique_ptr<Unit> CreateComposite() override;
  std::unique_ptr<View::Trait> CreateTrait(const Name& name, std::unique_ptr<Unit>& value) override;
  std::unique_ptr<Property> CreateProperty(const Name& name, std::unique_ptr<Unit>& unit) override;
};

std::unique_ptr<UnitFactory> CreateInMemoryUnitFactory();

}  // namespace Construction

/// An in-memory factory that lasts from the first call until unload. Any thread may call.
Construction::UnitFactory& DefaultUnitFactory();

}  // namespace Kiv
