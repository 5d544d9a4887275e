#include "plugin/load_addons.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

namespace Core {
namespace {

class AnnouncingRegistrar final : public AddonRegistrar {
  void RegisterAddon(std::unique_ptr<Addon>&) override { std::fputs("+", stderr); }
};

/// Says its name, and throws the second time.
class AnnouncingTrigger final : public AddonLoadingTrigger {
 public:
  explicit AnnouncingTrigger(const char* name) : name_(name) {}

  void Run(AddonRegistrar*) override {
    std::fputs(name_, stderr);
    if (std::exchange(hasRun_, true))
      throw std::runtime_error("thrown");
  }

 private:
  const char* name_;
  bool hasRun_ = false;
};

// In a process of its own, because a trigger stays until unload.
TEST(LoadAddonsDeathTest, RunsTheTriggersInOrderBeforeTheRegistrationUntilOneThrows) {
  const auto loadTwice = [] {
    std::unique_ptr<AddonLoadingTrigger> triggers[] = {std::make_unique<AnnouncingTrigger>("a"), nullptr,
                                                       std::make_unique<AnnouncingTrigger>("b")};
    for (auto& trigger : triggers)
      GetController().AddTrigger(trigger);

    AnnouncingRegistrar registrar;
    LoadAddons(&registrar);
    try {
      LoadAddons(&registrar);
    } catch (const std::runtime_error& error) {
      std::fprintf(stderr, " %s", error.what());
    }
    std::exit(0);
  };
  EXPECT_EXIT(loadTwice(), testing::ExitedWithCode(0), "^ab\\+{5}a thrown$");
}

}  // namespace
}  // namespace Core
