/*
 * Remembers in a thread-local pointer which environment the calling thread has entered, and hands
 * that one out on capture.
 */
#include "host/thread_environments.h"

namespace Host {
namespace {

class Environment;

constinit thread_local Environment* currentEnvironment = nullptr;

class Environment final : public Async::ThreadEnvironment, public std::enable_shared_from_this<Environment> {
 public:
  void Enter() override { currentEnvironment = this; }
  // Goes back to none, not to an environment entered earlier.
  void Leave() override { currentEnvironment = nullptr; }
  void Restore() override { Enter(); }
};

constinit Environment defaultEnvironment;

}  // namespace

std::shared_ptr<Async::ThreadEnvironment> ThreadEnvironments::MakeEnvironment() {
  return std::make_shared<Environment>();
}

std::shared_ptr<Async::ThreadEnvironment> ThreadEnvironments::CaptureEnvironment() {
  // The default environment is a static object without an owning shared pointer, so
  // `shared_from_this` would throw for it.
  if (currentEnvironment && currentEnvironment != &defaultEnvironment)
    return currentEnvironment->shared_from_this();
  // A pointer that owns nothing.
  return {std::shared_ptr<void>(), &defaultEnvironment};
}

}  // namespace Host
