#pragma once

/// Unit trees in one expression:
///
///     Composite({{"Size", 5ULL}, {"Tags", Array({u"a", Nil()})}}).With("Hidden").With("Is", u"File")
///
/// The C++ type of a value chooses the kind: 5 is "sdword", 5U "dword", 5LL "sqword" and 5ULL "qword".

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "kiv/algorithms/copy.h"
#include "kiv/algorithms/equality.h"
#include "kiv/algorithms/print.h"
#include "kiv/algorithms/utils.h"
#include "kiv/unit_factory.h"

namespace Testing {

/// The host's factory.
inline Kiv::Construction::UnitFactory& Factory() { return *Kiv::GetViewUnitFactory(); }

/// A unit with the manners of a value: copies are deep, and it passes for a reference to the unit.
class Tree {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  Tree(std::unique_ptr<Kiv::Construction::Unit> unit) : unit_(std::move(unit)) {}
  Tree(const Kiv::View::Unit& unit) : Tree(Kiv::Util::CopyUnit(unit, Factory())) {}
  Tree(const char16_t* text) : Tree(Factory().CreateString(text)) {}

  template <Kiv::StoredType T>
  Tree(const T& value) : Tree(Kiv::CreateUnit(Factory(), value)) {}

  operator const Kiv::View::Unit&() const { return *unit_; }
  // NOLINTEND(google-explicit-constructor)

  Tree(const Tree& other) : Tree(other.Copy()) {}
  Tree(Tree&&) noexcept = default;

  Tree& operator=(Tree other) noexcept {
    unit_ = std::move(other.unit_);
    return *this;
  }

  Kiv::Construction::Unit& operator*() const { return *unit_; }
  Kiv::Construction::Unit* operator->() const { return unit_.get(); }

  /// For whatever takes a unit, or shares one.
  std::unique_ptr<Kiv::Construction::Unit> Copy() const { return Kiv::Util::CopyUnit(*unit_, Factory()); }

  /// A copy with one more trait.
  Tree With(const std::string& name, const Tree& value = Factory().CreateNil()) const {
    Tree result = *this;
    Kiv::Util::AddTrait(*result, Kiv::Name(name), value.Copy(), Factory());
    return result;
  }

  /// Values and traits, at every level. Either side may be a plain unit.
  friend bool operator==(const Tree& left, const Tree& right) { return Kiv::Util::AreUnitsEqual(*left, *right); }

  friend void PrintTo(const Tree& tree, std::ostream* out) { Kiv::Util::PrintUnit(tree, "", *out, true); }

 private:
  std::unique_ptr<Kiv::Construction::Unit> unit_;
};

inline Tree Nil() { return Factory().CreateNil(); }

inline Tree Array(std::initializer_list<Tree> elements = {}) {
  Tree array = Factory().CreateArray();
  for (const Tree& element : elements)
    Kiv::AddUnitToArray(*array, element.Copy());
  return array;
}

inline Tree Composite(std::initializer_list<std::pair<std::string, Tree>> properties = {}) {
  Tree composite = Factory().CreateComposite();
  for (const auto& [name, unit] : properties)
    Kiv::Util::AddProperty(*composite, Kiv::Name(name), unit.Copy(), Factory());
  return composite;
}

}  // namespace Testing
