#pragma once

#include <memory>
#include <utility>

#include "kiv/view.h"

namespace Kiv {

/// Descends through maps (see `FindMapElement`) and complains of a missing key only when it is read.
class ConstDataAccessor {
 public:
  /// Invalid when `unit` is null. `owner` is a tree to keep alive, and to show in the error.
  explicit ConstDataAccessor(const View::Unit* unit, std::shared_ptr<const View::Unit> owner = nullptr)
      : owner_(std::move(owner)), unit_(unit) {}

  /// Invalid when this accessor is, or when the key is missing.
  ConstDataAccessor Child(const Name& key) const;

  /// Raises `InvalidUnit`, naming the first key that was missing.
  void EnsureUnitIsValid() const;

  /// Never null: raises the same error instead.
  const View::Unit* GetUnit() const;

 private:
  std::shared_ptr<const View::Unit> owner_;
  const View::Unit* unit_;
  Name key_;
};

}  // namespace Kiv
