#pragma once

#include "common/non_copyable.h"
#include "serialization/meta_info.h"
#include "serialization/serializer.h"

namespace Serialization {

/// Brackets the members of one object.
class ObjectScope : Common::NonCopyable {
 public:
  ObjectScope(Serializer& serializer, MetaInfo info);

  /// Ends the object unless `End` was called. A failure is only traced, so that unwinding goes on.
  ~ObjectScope();

  /// Ends the object and lets a failure through: the way to close a scope whose result matters. Call it at most once.
  void End();

 private:
  Serializer& serializer_;
  const MetaInfo info_;
  bool ended_ = false;
};

/// Gives a serializer another context for the length of a scope. Without one, it changes nothing.
class ContextGuard : Common::NonCopyable {
 public:
  explicit ContextGuard(Serializer& serializer, void* context = nullptr)
      : serializer_(serializer), saved_(serializer.GetContext()), restore_(context != nullptr) {
    if (restore_)
      serializer_.SetContext(context);
  }

  ~ContextGuard() {
    if (restore_)
      serializer_.SetContext(saved_);
  }

 private:
  Serializer& serializer_;
  void* const saved_;
  const bool restore_;
};

}  // namespace Serialization
