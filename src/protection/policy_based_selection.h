#pragma once

#include <cstdint>
#include <memory>

#include "async/action.h"
#include "common/error.h"
#include "common/non_copyable.h"
#include "protection/delegating_selection.h"
#include "protection/selection.h"

namespace Vosk::Pvx {

/// Decides which items may be included in a selection. Several checks may run at once.
class SelectionPolicy : Common::NonCopyable {
 public:
  struct CheckResult {
    std::uint32_t hasVerdict = 0;  ///< An item without a verdict is included.
    Common::Error verdict;         ///< Success, or the reason to refuse the item.
  };

  virtual ~SelectionPolicy() = default;

  /// Fills `result` and completes the handler. All the arguments stay valid until then.
  virtual std::shared_ptr<Async::Job> Check(const Zmk::ItemKey& key, const std::shared_ptr<const Kiv::View::Unit>& unit,
                                            CheckResult& result, Async::ActionHandler& handler) const = 0;
};

/// Includes in its input only what the policy lets through. The policy and the input must outlive it and its jobs.
class PolicyBasedSelection : public DelegatingSelection {
 public:
  PolicyBasedSelection(const SelectionPolicy& policy, Selection& input) : DelegatingSelection(input), policy_(policy) {}

  /// A refusal, or a failure of the check or of the input, reaches the handler unchanged, and is traced as the cause of
  /// `ERROR_ITEM_NOT_INCLUDED`. A cancel goes to whichever of the two is running.
  std::shared_ptr<Async::Job> Include(const Zmk::ItemKey& key, const std::shared_ptr<const Kiv::View::Unit>& unit,
                                      Async::ActionHandler& handler) override;

 private:
  const SelectionPolicy& policy_;
};

class PolicyBasedSelectionFactory : public SelectionFactory {};

/// Its selections put the policy in front of a selection of `inner`, which they own.
std::unique_ptr<PolicyBasedSelectionFactory> MakeInputHoldingSelectionFactory(std::unique_ptr<SelectionPolicy> policy,
                                                                              std::unique_ptr<SelectionFactory> inner);

}  // namespace Vosk::Pvx
