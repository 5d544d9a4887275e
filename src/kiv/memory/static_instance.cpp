#include "kiv/memory/static_instance.h"

namespace Kiv::Util {

StaticInstance::~StaticInstance() { delete instance_.exchange(nullptr); }

Construction::Unit* StaticInstance::Get() {
  Construction::Unit* published = instance_.load();
  if (published)
    return published;

  std::unique_ptr<Construction::Unit> candidate = creator_();
  return instance_.compare_exchange_strong(published, candidate.get()) ? candidate.release() : published;
}

}  // namespace Kiv::Util
