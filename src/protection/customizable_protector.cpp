#include "protection/customizable_protector.h"

#include <utility>

#include "protection/delegating_selection.h"
#include "protection/null_protection.h"

namespace Vosk::Pvx {

CustomizableProtector::CustomizableProtector(const Common::Guid& id, std::shared_ptr<const Kiv::View::Unit> pattern,
                                             SelectionFactory* selectionFactory, ProtectionFactory* protectionFactory)
    : id_(id),
      pattern_(std::move(pattern)),
      selectionFactory_(selectionFactory),
      protectionFactory_(protectionFactory) {}

std::unique_ptr<Selection> CustomizableProtector::CreateSelection(Selection& input) {
  return selectionFactory_ ? selectionFactory_->CreateSelection(input) : std::make_unique<DelegatingSelection>(input);
}

std::unique_ptr<Protection> CustomizableProtector::CreateProtection() {
  return protectionFactory_ ? protectionFactory_->CreateProtection() : std::make_unique<NullProtection>();
}

CustomizableProtectorAggregator::CustomizableProtectorAggregator(const Common::Guid& id,
                                                                 std::shared_ptr<const Kiv::View::Unit> pattern,
                                                                 std::unique_ptr<SelectionFactory> selectionFactory,
                                                                 std::unique_ptr<ProtectionFactory> protectionFactory)
    : protector_(id, std::move(pattern), selectionFactory.get(), protectionFactory.get()),
      selectionFactory_(std::move(selectionFactory)),
      protectionFactory_(std::move(protectionFactory)) {}

}  // namespace Vosk::Pvx
