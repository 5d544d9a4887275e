#include "plugin/load_addons.h"

#include <list>
#include <utility>

#include "common/logging_bind.h"
#include "plugin/register_addons.h"

namespace Core {
namespace {

class Controller final : public AddonController {
 public:
  static Controller& Instance() {
    static Controller controller;
    return controller;
  }

  void AddTrigger(std::unique_ptr<AddonLoadingTrigger>& trigger) override {
    std::shared_ptr<AddonLoadingTrigger> taken = std::exchange(trigger, nullptr);
    triggers_.push_back(std::move(taken));
  }

  void RunTriggers(AddonRegistrar* registrar) const {
    for (const auto& trigger : triggers_) {
      if (trigger)
        trigger->Run(registrar);
    }
  }

 private:
  Logging::Bind bind_;
  std::list<std::shared_ptr<AddonLoadingTrigger>> triggers_;
};

}  // namespace

AddonController& GetController() { return Controller::Instance(); }

}  // namespace Core

void LoadAddons(Core::AddonRegistrar* registrar) {
  Core::Module module;
  Core::Controller::Instance().RunTriggers(registrar);
  Core::RegisterAddons(module, *registrar);
}
