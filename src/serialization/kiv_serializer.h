#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/non_copyable.h"
#include "common/string.h"
#include "kiv/unit_factory.h"
#include "serialization/serializer.h"

namespace Kiv::Serialization {

/// What the Kiv serializer offers through `CastTo`.
class KivAwareSerializer : public ::Serialization::Serializer, Common::NonCopyable {
 public:
  /// The unit is only borrowed. Null is written as nil, which "IsEmpty" among its traits tells from a real one.
  virtual Serializer& SerializeUnit(const ::Serialization::MetaInfo& info, const View::Unit* unit) = 0;
};

}  // namespace Kiv::Serialization

namespace Serialization {

/// A serializer that builds a tree of units. The factory and `*output` must outlive it. `*output` is emptied at once,
/// and is replaced whenever an outermost object ends or a value is written outside any object.
///
/// An object named for a kind (see `Names`) becomes an array, or the unit that it points to or holds, marked by traits.
/// Any other object becomes a composite, unless its first member is such a kind or a value without a name: then it
/// stands for its last member alone. The version and the traits of a `MetaInfo` become traits of the unit.
///
/// Once an object has failed to end, no other ends either, so a tree that lacks it never reaches `*output`.
std::unique_ptr<Serializer> CreateKIVSerializer(Kiv::Construction::UnitFactory& factory,
                                                std::unique_ptr<Kiv::Construction::Unit>* output);

/// An array of string units with the trait "IsContainer" = "vector"; never null, as every failure is thrown.
/// For lists of `Common::String` and of `std::string`, whose elements are read as UTF-8 up to their first NUL.
template <typename Element>
std::unique_ptr<Kiv::Construction::Unit> SerializeToKivUnit(const std::vector<Element>& list,
                                                            Kiv::Construction::UnitFactory& factory);

}  // namespace Serialization
