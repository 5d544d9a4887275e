#include "protection/policy_based_selection.h"

#include <new>
#include <utility>

#include "async/action_ref_adaptor.h"
#include "async/job_composition.h"
#include "async/life_cycle_completion.h"
#include "common/format_text.h"
#include "common/trace.h"
#include "protection/error_codes.h"

namespace Vosk::Pvx {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/managers/vosk/protection/supplementary/policy_based_selection",
                                    0x85df08c45e1e0666};

constexpr int REFUSAL_TRACE_LEVEL = 1;

/// Asks the policy about one item, and then includes it in the input.
class CheckedInclusionJob final : public Async::JobComposition<CheckedInclusionJob>,
                                  public std::enable_shared_from_this<CheckedInclusionJob> {
 public:
  CheckedInclusionJob(Zmk::ItemKey key, std::shared_ptr<const Kiv::View::Unit> unit, const SelectionPolicy& policy,
                      Selection& input)
      : key_(std::move(key)), unit_(std::move(unit)), policy_(policy), input_(input) {}

  void Start(Async::ActionHandler& handler) {
    GetStepControl().Setup(handler, &failureHandler_, nullptr);
    Perform([this](Async::ActionHandler& step) { return policy_.Check(key_, unit_, checkResult_, step); },
            &stepHandler_);
  }

 private:
  /// The running step has a share in this job, since it works on the job's members.
  template <typename Call>
  void Perform(const Call& call, Async::StepHandler* next) {
    auto start = [&](Async::ActionHandler& step) {
      return Async::AttachLifeCycleCompletion([&] { return call(step); }, shared_from_this());
    };
    Async::ActionRefAdaptor action(start);
    GetStepControl().Perform(action, next);
  }

  /// Follows the check, whatever its result, and an inclusion that has failed.
  Common::Error ProcessCheckFailure(const Common::Error& previous) {
    const Common::Error& outcome = previous.Failed() || !checkResult_.hasVerdict ? previous : checkResult_.verdict;
    if (outcome.Failed()) {
      TraceRefusal(outcome);
      return outcome;
    }

    Perform([this](Async::ActionHandler& step) { return input_.Include(key_, unit_, step); }, nullptr);
    return Common::Success;
  }

  void TraceRefusal(const Common::Error& reason) const noexcept {
    try {
      const Common::String text = Common::FormatText(Common::GetText(TEXT_ITEM_NOT_INCLUDED), key_.GetLocalID());
      Common::Error error(ERROR_ITEM_NOT_INCLUDED, text, SOURCE.At("ProcessCheckFailure", 77));
      error.SetSubError(reason);
      Common::TraceError(REFUSAL_TRACE_LEVEL, error);
    } catch (const std::bad_alloc&) {
      // The caller must still get the reason.
    }
  }

  MethodHandler stepHandler_{this, &CheckedInclusionJob::ProcessCheckFailure};
  MethodHandler failureHandler_{this, &CheckedInclusionJob::ProcessCheckFailure};
  const Zmk::ItemKey key_;
  const std::shared_ptr<const Kiv::View::Unit> unit_;
  const SelectionPolicy& policy_;
  SelectionPolicy::CheckResult checkResult_;
  Selection& input_;
};

class HoldingPolicyBasedSelection final : public PolicyBasedSelection {
 public:
  HoldingPolicyBasedSelection(const SelectionPolicy& policy, std::unique_ptr<Selection> input)
      : PolicyBasedSelection(policy, *input), ownedInput_(std::move(input)) {}

 private:
  const std::unique_ptr<Selection> ownedInput_;
};

class InputHoldingSelectionFactory final : public PolicyBasedSelectionFactory {
 public:
  InputHoldingSelectionFactory(std::unique_ptr<SelectionPolicy> policy, std::unique_ptr<SelectionFactory> inner)
      : policy_(std::move(policy)), inner_(std::move(inner)) {}

  std::unique_ptr<Selection> CreateSelection(Selection& input) override {
    return std::make_unique<HoldingPolicyBasedSelection>(*policy_, inner_->CreateSelection(input));
  }

 private:
  const std::unique_ptr<SelectionPolicy> policy_;
  const std::unique_ptr<SelectionFactory> inner_;
};

}  // namespace

std::shared_ptr<Async::Job> PolicyBasedSelection::Include(const Zmk::ItemKey& key,
                                                          const std::shared_ptr<const Kiv::View::Unit>& unit,
                                                          Async::ActionHandler& handler) {
  auto job = std::make_shared<CheckedInclusionJob>(key, unit, policy_, GetInput());
  job->Start(handler);
  return job;
}

std::unique_ptr<PolicyBasedSelectionFactory> MakeInputHoldingSelectionFactory(std::unique_ptr<SelectionPolicy> policy,
                                                                              std::unique_ptr<SelectionFactory> inner) {
  return std::make_unique<InputHoldingSelectionFactory>(std::move(policy), std::move(inner));
}

}  // namespace Vosk::Pvx
