#pragma once

#include <memory>

#include "async/immediate_result.h"
#include "protection/protection.h"

namespace Vosk::Pvx {

/// Does nothing, and succeeds at once.
class NullProtection final : public Protection {
 public:
  void Open() override {}
  void Commit() override {}
  void Rollback() override {}
  void Close() override {}

  std::shared_ptr<Async::Job> Protect(const Zmk::ItemKey&, const std::shared_ptr<const Kiv::View::Unit>&,
                                      Async::ActionHandler& handler) override {
    return Async::CompleteWithSuccess(handler);
  }
};

}  // namespace Vosk::Pvx
