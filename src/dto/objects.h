#pragma once

/// The shared types that are bound to a unit instead of being described by trait lists. The unit of each is a composite
/// without properties whose trait "Is" names the type; so is its default value, which any thread may ask for.
///
/// The factory and the handler, which may be null, must outlive the object.

#include "kiv/access/plain_object.h"

namespace Vosk::Dto {

class Action : public Kiv::BaseObject {
 public:
  Action(Kiv::Construction::UnitFactory& factory, Kiv::ErrorHandler* handler);

  const Kiv::View::Unit& DefaultValue() const override;
};

class SlicingConfiguration : public Kiv::BaseObject {
 public:
  SlicingConfiguration(Kiv::Construction::UnitFactory& factory, Kiv::ErrorHandler* handler);

  const Kiv::View::Unit& DefaultValue() const override;
};

}  // namespace Vosk::Dto
