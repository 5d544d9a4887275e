#pragma once

/// Objects whose fields are the properties of a unit. Every failure here is thrown as a plain `Common::Error`.

#include <memory>

#include "common/error.h"
#include "common/non_copyable.h"
#include "kiv/unit_factory.h"

namespace Serialization {

/// An empty base that the host expects of every object bound to a unit.
class CategoryHolder {};

}  // namespace Serialization

namespace Kiv {

/// Decides what happens when a field of an object cannot be read.
class ErrorHandler : Common::NonCopyable {
 public:
  virtual ~ErrorHandler() = default;

  virtual void PropertyNotFound(const Name& name) = 0;
  virtual void PropertyTypeMismatch(const Name& name, KindIndex expected, KindIndex actual) = 0;
  virtual void PropertyProcessingError(const Name& name, const Common::Error& error) = 0;
};

/// Answers each report by throwing. One of these stands in wherever no handler is given.
class ThrowingErrorHandler final : public ErrorHandler {
 public:
  void PropertyNotFound(const Name& name) override;
  void PropertyTypeMismatch(const Name& name, KindIndex expected, KindIndex actual) override;
  void PropertyProcessingError(const Name& name, const Common::Error& error) override;
};

/// Gives the default value of a class, which lasts until unload.
using DefaultValueGetter = const View::Unit& (*)();

/// What binds an object to its unit. The factory and the handler must outlive the objects that are made from it.
struct ConstructionContext {
  /// Takes the unit as both the tree and the branch. The handler may be null.
  ConstructionContext(std::unique_ptr<Construction::Unit>& root, Construction::UnitFactory* factory,
                      Kiv::ErrorHandler* handler);

  std::shared_ptr<Construction::Unit> unit;
  Construction::Unit* Branch;  ///< The unit of that tree which holds the object's fields.
  Construction::UnitFactory* Factory;
  Kiv::ErrorHandler* ErrorHandler;
  DefaultValueGetter defaultValueGetter = nullptr;
};

class PlainObject : Common::NonCopyable {
 public:
  virtual ~PlainObject() = default;
};

/// Shares the tree of its context, and belongs to one thread at a time.
class BaseObject : public PlainObject, public ::Serialization::CategoryHolder {
 public:
  explicit BaseObject(const ConstructionContext& context);

  /// A deep copy of the branch, made by the object's factory.
  virtual std::unique_ptr<Construction::Unit> CopyUnit() const;

  /// What the getter gives. Raises `General` when there is none.
  virtual const View::Unit& DefaultValue() const;

  /// These two raise `General` when the context had none.
  Construction::UnitFactory& Factory() const;
  Construction::Unit& Branch() const;

  ErrorHandler& GetErrorHandler() const { return *context_.ErrorHandler; }

  void SetDefaultValueGetter(DefaultValueGetter getter) { context_.defaultValueGetter = getter; }

 private:
  ConstructionContext context_;
};

}  // namespace Kiv
