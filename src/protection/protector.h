#pragma once

#include <memory>

#include "addon/component_registry.h"
#include "common/guid.h"
#include "common/non_copyable.h"
#include "kiv/view.h"
#include "protection/protection.h"
#include "protection/selection.h"

namespace Vosk::Pvx {

/// Selects and protects one kind of item. It never changes, so any thread may call.
class Protector : Common::NonCopyable {
 public:
  virtual ~Protector() = default;

  virtual Common::Guid GetId() const = 0;

  /// A selection that leads to `input`. Both the input and the protector must outlive it.
  virtual std::unique_ptr<Selection> CreateSelection(Selection& input) = 0;

  virtual std::unique_ptr<Protection> CreateProtection() = 0;

  /// What the Kiv form of an item's key matches when the item is of this protector's kind.
  virtual std::shared_ptr<const Kiv::View::Unit> GetItemTypePattern() const = 0;

  /// Drops whatever the protector has gathered since it was made.
  virtual void Reset() = 0;
};

/// The base of the library's protectors, which gather nothing.
class BaseProtector : public Protector {
 public:
  void Reset() override {}
};

class ProtectorFactory : Common::NonCopyable {
 public:
  virtual ~ProtectorFactory() = default;

  /// Reports a failure by throwing a `Common::Error`.
  virtual std::unique_ptr<Protector> CreateProtector(Core::ComponentRegistry& registry, const Common::Guid& id,
                                                     const std::shared_ptr<const Kiv::View::Unit>& pattern) = 0;
};

}  // namespace Vosk::Pvx
