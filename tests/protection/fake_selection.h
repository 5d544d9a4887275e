/*
 * Stands in for the host's selection in tests: it records what is included or excluded and lets a
 * supplied action decide when and how the handler is completed.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "async/action.h"
#include "protection/selection.h"
#include "tests/support/items.h"

namespace Testing {

/// The host's selection: notes the calls, and leaves their completion to an action.
class FakeSelection final : public Vosk::Pvx::Selection {
 public:
  explicit FakeSelection(Async::Action& action) : action_(action) {}

  std::shared_ptr<Async::Job> Include(const Vosk::Zmk::ItemKey& key, const std::shared_ptr<const Kiv::View::Unit>& unit,
                                      Async::ActionHandler& handler) override {
    // Recorded before the action runs, so the key is listed even if the inclusion later completes
    // with an error.
    included.push_back(key);
    lastUnit = unit;
    return action_.Perform(handler);
  }

  std::shared_ptr<Async::Job> Exclude(const Vosk::Zmk::ItemKey& key, Async::ActionHandler& handler) override {
    // Removes every equal key and does nothing when there is none.
    std::erase(included, key);
    return action_.Perform(handler);
  }

  bool Contains(const Vosk::Zmk::ItemKey& key) const override {
    return std::find(included.begin(), included.end(), key) != included.end();
  }

  std::vector<Vosk::Zmk::ItemKey> included;
  std::shared_ptr<const Kiv::View::Unit> lastUnit;

 private:
  // Borrowed, so the action must outlive this selection.
  Async::Action& action_;
};

}  // namespace Testing
