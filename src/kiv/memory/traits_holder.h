#pragma once

#include <cstdint>
#include <memory>

#include "kiv/construction.h"
#include "kiv/memory/members.h"

namespace Kiv {

class TraitHolder final : public View::Trait {
 public:
  /// Takes the value, and raises `NullArgument` when there is none.
  TraitHolder(const Name& name, std::unique_ptr<Construction::Unit>& value);

  const Name& GetName() const override { return name_; }
  const View::Unit& GetValue() const override { return *value_; }

 private:
  const Name name_;
  const std::unique_ptr<Construction::Unit> value_;
};

/// Allocates nothing until the first trait comes.
class TraitsHolder final : public Construction::Traits {
 public:
  void ForEach(ItemProcessor<const View::Trait>& processor) const override;
  void ForEach(const Name& name, ItemProcessor<const View::Trait>& processor) const override;
  void Add(std::unique_ptr<View::Trait>& trait) override;
  std::uint32_t Remove(const Name& name) override;

 private:
  Members<View::Trait> traits_;
};

}  // namespace Kiv
