#pragma once

#include <memory>
#include <utility>

#include "common/non_copyable.h"
#include "kiv/unit_factory.h"

namespace Kiv::Util {

/// Builds a tree from a flat sequence of calls, on one thread at a time.
///
/// The root, each property, each trait and each array element is a part that `End` closes. The first value or container
/// given to an open part is its unit; one given to a part that holds an array opens an element. So {a: [1, 2]} is:
/// `BeginComposite`, `BeginProperty`, `BeginArray`, `Add`, `End`, `Add`, `End`, `End`, `End`.
class UnitBuilder : Common::NonCopyable {
 public:
  virtual ~UnitBuilder() = default;

  /// Nil.
  virtual void Add() = 0;
  virtual void Add(bool value) = 0;
  virtual void Add(unsigned char value) = 0;
  virtual void Add(signed char value) = 0;
  virtual void Add(unsigned short value) = 0;
  virtual void Add(short value) = 0;
  virtual void Add(unsigned int value) = 0;
  virtual void Add(int value) = 0;
  virtual void Add(unsigned long long value) = 0;
  virtual void Add(long long value) = 0;
  virtual void Add(double value) = 0;
  virtual void Add(const Blob& value) = 0;
  virtual void Add(const Common::Guid& value) = 0;
  virtual void Add(const Common::String& value) = 0;
  virtual void Add(const Common::Error& value) = 0;
  virtual void BeginArray() = 0;
  virtual void BeginComposite() = 0;

  /// These two raise `General` when the open part has no unit yet.
  virtual void BeginProperty(const Name& name) = 0;
  virtual void BeginTrait(const Name& name) = 0;

  virtual void End() = 0;

  /// Hands over the root that was closed last; null when there is none. The builder is then ready for the next tree.
  virtual std::unique_ptr<Construction::Unit> Release() = 0;
};

/// Chains calls to a builder, which its copies share.
class UnitBuilderHandle {
 public:
  UnitBuilderHandle(std::shared_ptr<UnitBuilder> builder, Construction::UnitFactory* factory)
      : builder_(std::move(builder)), factory_(factory) {}

  UnitBuilderHandle Add(const Common::String& value) const {
    builder_->Add(value);
    return *this;
  }

  UnitBuilderHandle BeginComposite() const {
    builder_->BeginComposite();
    return *this;
  }

  UnitBuilderHandle BeginTrait(const Name& name) const {
    builder_->BeginTrait(name);
    return *this;
  }

  UnitBuilderHandle End() const {
    builder_->End();
    return *this;
  }

  std::unique_ptr<Construction::Unit> Release() const { return builder_->Release(); }

  Construction::UnitFactory* GetFactory() const { return factory_; }

 private:
  std::shared_ptr<UnitBuilder> builder_;
  Construction::UnitFactory* factory_;
};

}  // namespace Kiv::Util
