#pragma once

#include <memory>

#include "protection/selection.h"

namespace Vosk::Pvx {

/// A selection in front of another, its input, which must outlive it.
class SelectionBase : public Selection {
 public:
  bool Contains(const Zmk::ItemKey& key) const override { return input_.Contains(key); }

 protected:
  explicit SelectionBase(Selection& input) : input_(input) {}

  Selection& GetInput() const { return input_; }

 private:
  Selection& input_;
};

/// Passes everything on unchanged.
class DelegatingSelection : public SelectionBase {
 public:
  explicit DelegatingSelection(Selection& input) : SelectionBase(input) {}

  std::shared_ptr<Async::Job> Include(const Zmk::ItemKey& key, const std::shared_ptr<const Kiv::View::Unit>& unit,
                                      Async::ActionHandler& handler) override {
    return GetInput().Include(key, unit, handler);
  }

  std::shared_ptr<Async::Job> Exclude(const Zmk::ItemKey& key, Async::ActionHandler& handler) override {
    return GetInput().Exclude(key, handler);
  }
};

class DelegatingSelectionFactory final : public SelectionFactory {
 public:
  std::unique_ptr<Selection> CreateSelection(Selection& input) override {
    return std::make_unique<DelegatingSelection>(input);
  }
};

}  // namespace Vosk::Pvx
