#pragma once

/// The errors for a unit of the wrong kind, and the visitors that raise them.

#include "kiv/visitors.h"

namespace Kiv {
namespace Util {

/// The name that messages use for a kind; the decimal number for an index that is no kind.
Common::String GetValueTypeName(KindIndex index);

namespace Detail {

/// These two write the call stack to the trace, so they are not for errors that are expected and dropped.
Common::Error MakeTypeMismatchError(KindIndex expected, KindIndex actual);
Common::Error MakePropertyTypeMismatchError(const Name& property, KindIndex expected, KindIndex actual);

}  // namespace Detail

/// Throws a `ModuleError`.
[[noreturn]] void ThrowTypeMismatch(KindIndex expected, KindIndex actual);

/// Throws a plain `Common::Error` for whatever value it is given.
struct TypeMismatchThrowingVisitor {
  template <typename Face>
  [[noreturn]] void operator()(const Face&) const {
    Throw(Face::KIND);
  }

  [[noreturn]] void Throw(KindIndex actual) const;

  KindIndex expected;
};

}  // namespace Util

/// Rejects every kind whose `Visit` a derived class does not override.
template <typename Visitor>
class RejectingVisitor : public VisitorAdaptor<Visitor, Util::TypeMismatchThrowingVisitor> {
 public:
  explicit RejectingVisitor(KindIndex expected)
      : VisitorAdaptor<Visitor, Util::TypeMismatchThrowingVisitor>(thrower_), thrower_{expected} {}

 private:
  Util::TypeMismatchThrowingVisitor thrower_;
};

namespace View {

using TypeMismatchThrowingVisitor = RejectingVisitor<UnitReader>;

class ArrayVisitor : public TypeMismatchThrowingVisitor {
 public:
  ArrayVisitor() : TypeMismatchThrowingVisitor(KIND_ARRAY) {}
};

class ForEachArrayElementVisitor : public ArrayVisitor {
 public:
  explicit ForEachArrayElementVisitor(ItemProcessor<const Unit>& processor) : processor_(processor) {}

  using ArrayVisitor::Visit;
  void Visit(const ArrayValue& array) override { array.ForEach(processor_); }

 private:
  ItemProcessor<const Unit>& processor_;
};

}  // namespace View

namespace Construction {

using TypeMismatchThrowingVisitor = RejectingVisitor<UnitBuilder>;

/// Rejects every kind but one, with which it does nothing.
template <KindIndex KIND>
class SingleKindVisitor : public TypeMismatchThrowingVisitor {
 public:
  SingleKindVisitor() : TypeMismatchThrowingVisitor(KIND) {}

  using TypeMismatchThrowingVisitor::Visit;
  void Visit(Value<KIND>&) override {}
};

using ArrayVisitor = SingleKindVisitor<KIND_ARRAY>;
using CompositeVisitor = SingleKindVisitor<KIND_COMPOSITE>;

}  // namespace Construction

/// The unit's value, in the face of `unit`. Another kind raises `TypeMismatch` as a plain `Common::Error`.
template <KindIndex KIND, typename Unit>
auto& RequireKind(Unit& unit) {
  auto* value = AsKind<KIND>(unit);
  if (!value)
    Util::TypeMismatchThrowingVisitor{KIND}.Throw(Util::GetValueTypeIndex(unit));
  return *value;
}

}  // namespace Kiv
