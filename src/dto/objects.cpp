#include "dto/objects.h"

#include "kiv/access/construction_dynamic_context.h"
#include "kiv/access/unit_accumulator.h"
#include "kiv/memory/in_memory_unit_factory.h"
#include "kiv/memory/static_instance.h"

namespace Vosk::Dto {
namespace {

using Kiv::Construction::Unit;
using Kiv::Construction::UnitFactory;
using Kiv::Util::UnitBuilderHandle;

const Common::String ACTION_NAME = u"Vosk::Dto::Action";
const Common::String SLICING_CONFIGURATION_NAME = u"Vosk::Dto::SlicingConfiguration";

/// What a class needs of its type name. Making one registers the type.
template <typename Object, const Common::String& NAME>
class BoundType {
 public:
  BoundType() { Kiv::ConstructionDynamicContext::Register(NAME, AddIdentity); }

  static Kiv::ConstructionContext MakeContext(UnitFactory& factory, Kiv::ErrorHandler* handler) {
    std::unique_ptr<Unit> unit = AddIdentity(Kiv::Util::MakeUnitAccumulator(factory).BeginComposite()).End().Release();
    return {unit, &factory, handler};
  }

  static const Kiv::View::Unit& GetDefault() { return *defaultInstance.Get(); }

 private:
  static UnitBuilderHandle AddIdentity(UnitBuilderHandle builder) { return builder.BeginTrait("Is").Add(NAME).End(); }
  static std::unique_ptr<Unit> CreateDefault() { return Object(Kiv::DefaultUnitFactory(), nullptr).CopyUnit(); }

  static inline Kiv::Util::StaticInstance defaultInstance{CreateDefault};
};

const BoundType<Action, ACTION_NAME> ACTION;
const BoundType<SlicingConfiguration, SLICING_CONFIGURATION_NAME> SLICING_CONFIGURATION;

}  // namespace

Action::Action(UnitFactory& factory, Kiv::ErrorHandler* handler) : BaseObject(ACTION.MakeContext(factory, handler)) {
  SetDefaultValueGetter(ACTION.GetDefault);
}

const Kiv::View::Unit& Action::DefaultValue() const { return ACTION.GetDefault(); }

SlicingConfiguration::SlicingConfiguration(UnitFactory& factory, Kiv::ErrorHandler* handler)
    : BaseObject(SLICING_CONFIGURATION.MakeContext(factory, handler)) {
  SetDefaultValueGetter(SLICING_CONFIGURATION.GetDefault);
}

const Kiv::View::Unit& SlicingConfiguration::DefaultValue() const { return SLICING_CONFIGURATION.GetDefault(); }

}  // namespace Vosk::Dto
