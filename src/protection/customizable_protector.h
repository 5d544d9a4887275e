#pragma once

#include <memory>

#include "common/guid.h"
#include "kiv/view.h"
#include "protection/protection.h"
#include "protection/protector.h"
#include "protection/selection.h"

namespace Vosk::Pvx {

/// A protector put together from factories, which must outlive it. Where one is null, it makes a `DelegatingSelection`
/// or a `NullProtection`.
class CustomizableProtector final : public BaseProtector {
 public:
  CustomizableProtector(const Common::Guid& id, std::shared_ptr<const Kiv::View::Unit> pattern,
                        SelectionFactory* selectionFactory, ProtectionFactory* protectionFactory = nullptr);

  Common::Guid GetId() const override { return id_; }
  std::unique_ptr<Selection> CreateSelection(Selection& input) override;
  std::unique_ptr<Protection> CreateProtection() override;
  std::shared_ptr<const Kiv::View::Unit> GetItemTypePattern() const override { return pattern_; }

 private:
  const Common::Guid id_;
  const std::shared_ptr<const Kiv::View::Unit> pattern_;
  SelectionFactory* const selectionFactory_;
  ProtectionFactory* const protectionFactory_;
};

/// The same, but the owner of its factories.
class CustomizableProtectorAggregator final : public BaseProtector {
 public:
  CustomizableProtectorAggregator(const Common::Guid& id, std::shared_ptr<const Kiv::View::Unit> pattern,
                                  std::unique_ptr<SelectionFactory> selectionFactory,
                                  std::unique_ptr<ProtectionFactory> protectionFactory = nullptr);

  Common::Guid GetId() const override { return protector_.GetId(); }
  std::unique_ptr<Selection> CreateSelection(Selection& input) override { return protector_.CreateSelection(input); }
  std::unique_ptr<Protection> CreateProtection() override { return protector_.CreateProtection(); }
  std::shared_ptr<const Kiv::View::Unit> GetItemTypePattern() const override { return protector_.GetItemTypePattern(); }

 private:
  CustomizableProtector protector_;
  const std::unique_ptr<SelectionFactory> selectionFactory_;
  const std::unique_ptr<ProtectionFactory> protectionFactory_;
};

}  // namespace Vosk::Pvx
