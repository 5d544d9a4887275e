/*
 * Binds an object to a unit in a tree and turns failures into thrown errors. A context takes over
 * the tree, and each object keeps its own copy of the context, so objects made from one context
 * share ownership of that tree. The accessors test the stored pointers when they are used rather
 * than when they are set, so an unbound object can exist until its unit, factory or default value
 * is asked for.
 */
#include "kiv/access/plain_object.h"

#include <utility>

#include "common/format_text.h"
#include "kiv/access/error_codes.h"
#include "kiv/algorithms/copy.h"
#include "kiv/types_mismatch.h"

namespace Kiv {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/plain_object", 0x7a04f9c6e21b3d88};

constinit ThrowingErrorHandler throwingErrorHandler;

ErrorHandler* OrThrowing(ErrorHandler* handler) { return handler ? handler : &throwingErrorHandler; }

template <typename T>
T& Require(T* part, Common::TextId text, Common::ErrorLocation location) {
  if (!part)
    throw Common::Error(ErrorCode::General, Common::GetText(text), location);
  return *part;
}

}  // namespace

void ThrowingErrorHandler::PropertyNotFound(const Name& name) {
  const Common::String text = Common::FormatText(Common::GetText(TEXT_OBJECT_PROPERTY_NOT_FOUND), name.GetText());
  throw Common::Error(ErrorCode::PropertyNotFound, text, SOURCE.At("PropertyNotFound", __LINE__));
}

void ThrowingErrorHandler::PropertyTypeMismatch(const Name& name, KindIndex expected, KindIndex actual) {
  throw Util::Detail::MakePropertyTypeMismatchError(name, expected, actual);
}

void ThrowingErrorHandler::PropertyProcessingError(const Name& name, const Common::Error& error) {
  const Common::String text = Common::FormatText(Common::GetText(TEXT_OBJECT_PROPERTY_FAILED), name.GetText());
  // The error that stopped the field stays attached as the cause, beneath a text that names the
  // property.
  throw Common::WithCause({ErrorCode::General, text, SOURCE.At("PropertyProcessingError", __LINE__)}, error);
}

// `unit` must stay declared before `Branch`: members are initialised in that order, and
// `unit.get()` needs the tree to have been moved in already. The caller's `root` is null
// afterwards.
ConstructionContext::ConstructionContext(std::unique_ptr<Construction::Unit>& root, Construction::UnitFactory* factory,
                                         Kiv::ErrorHandler* handler)
    : unit(std::move(root)), Branch(unit.get()), Factory(factory), ErrorHandler(OrThrowing(handler)) {}

BaseObject::BaseObject(const ConstructionContext& context) : context_(context) {
  // The context's fields can be changed after it is built, so a null handler is replaced here
  // again; `GetErrorHandler` relies on there being one.
  context_.ErrorHandler = OrThrowing(context.ErrorHandler);
}

std::unique_ptr<Construction::Unit> BaseObject::CopyUnit() const {
  // Of the two errors, that of the factory comes first.
  Construction::UnitFactory& factory = Factory();
  return Util::CopyUnit(Branch(), factory);
}

const View::Unit& BaseObject::DefaultValue() const {
  return Require(context_.defaultValueGetter, TEXT_NO_DEFAULT_VALUE, SOURCE.At("DefaultValue", __LINE__))();
}

Construction::UnitFactory& BaseObject::Factory() const {
  return Require(context_.Factory, TEXT_OBJECT_NOT_BOUND, SOURCE.At("Factory", __LINE__));
}

Construction::Unit& BaseObject::Branch() const {
  return Require(context_.Branch, TEXT_OBJECT_NOT_BOUND, SOURCE.At("Branch", __LINE__));
}

}  // namespace Kiv
