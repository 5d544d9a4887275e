#pragma once

/// Ways to reach the value of a unit. Each costs one `Accept` and allocates nothing.

#include <type_traits>

#include "kiv/construction.h"

namespace Kiv {
namespace Detail {

/// Overrides the `Visit`s of the first `COUNT` kinds of `Root`, a visitor, to call its template `Handle`.
template <typename Root, KindIndex COUNT = KIND_COUNT>
class EveryKind : public std::conditional_t<COUNT == 1, Root, EveryKind<Root, COUNT - 1>> {
  using Base = std::conditional_t<COUNT == 1, Root, EveryKind<Root, COUNT - 1>>;

 public:
  using Base::Base;
  using Base::Visit;

  void Visit(typename Root::template Value<COUNT - 1>& value) override { this->Handle(value); }
};

template <typename Visitor>
class Ignoring : public Visitor {
 protected:
  template <typename Face>
  static void Handle(Face&) {}
};

template <typename Visitor, typename Function>
class Forwarding : public Visitor {
 public:
  explicit Forwarding(Function& function) : function_(&function) {}

 protected:
  template <typename Face>
  void Handle(Face& value) {
    (*function_)(value);
  }

 private:
  Function* function_;
};

/// Keeps the value of one kind, and leaves the others to `Base`.
template <typename Base, KindIndex KIND>
struct ValueResolver final : Base {
  using Face = typename Base::template Value<KIND>;

  using Base::Base;
  using Base::Visit;

  void Visit(Face& value) override { result = &value; }

  Face* result = nullptr;
};

/// The visitor of the richest face that a reference to `Unit` allows.
template <typename Unit>
using VisitorOf = typename std::conditional_t<std::is_const_v<Unit>, View::Unit, Unit>::Visitor;

}  // namespace Detail

/// Passes the value of any kind to a function object, which must outlive it.
template <typename Visitor, typename Function>
using VisitorAdaptor = Detail::EveryKind<Detail::Forwarding<Visitor, Function>>;

/// Ignores every kind: the base of visitors that care about few.
template <typename Visitor>
using IgnoringVisitor = Detail::EveryKind<Detail::Ignoring<Visitor>>;

namespace View {
using NullVisitor = IgnoringVisitor<UnitReader>;
}

namespace Construction {
using NullVisitor = IgnoringVisitor<UnitBuilder>;
}

namespace View::Detail {
template <typename Function>
using UnitVisitorAdaptor = VisitorAdaptor<UnitReader, Function>;
}

namespace Modification::Detail {
template <typename Function>
using UnitVisitorAdaptor = VisitorAdaptor<UnitWriter, Function>;
}

namespace Construction::Detail {
template <typename Function>
using UnitVisitorAdaptor = VisitorAdaptor<UnitBuilder, Function>;
}

/// Calls `function` with the unit's value, in the face of `unit`. A generic lambda tells the kinds apart by the `KIND`
/// of what it gets. This makes code for every kind, so keep it out of headers.
template <typename Unit, typename Function>
void VisitValue(Unit& unit, Function&& function) {
  VisitorAdaptor<Detail::VisitorOf<Unit>, std::remove_reference_t<Function>> adaptor(function);
  unit.Accept(adaptor);
}

/// The unit's value, in the face of `unit`; null when it is of another kind.
template <KindIndex KIND, typename Unit>
auto* AsKind(Unit& unit) {
  Detail::ValueResolver<IgnoringVisitor<Detail::VisitorOf<Unit>>, KIND> resolver;
  unit.Accept(resolver);
  return resolver.result;
}

template <StoredType T, typename Unit>
auto* AsValue(Unit& unit) {
  return AsKind<KIND_OF<T>>(unit);
}

template <typename Unit>
auto* AsArray(Unit& unit) {
  return AsKind<KIND_ARRAY>(unit);
}

template <typename Unit>
auto* AsComposite(Unit& unit) {
  return AsKind<KIND_COMPOSITE>(unit);
}

namespace Util {

class GetValueTypeIndexVisitor {
 public:
  template <typename Face>
  void operator()(const Face&) {
    index_ = Face::KIND;
  }

  KindIndex GetIndex() const { return index_; }

 private:
  KindIndex index_ = KIND_NONE;
};

/// `KIND_NONE` only for a unit that visits nothing.
KindIndex GetValueTypeIndex(const View::Unit& unit);

}  // namespace Util
}  // namespace Kiv
