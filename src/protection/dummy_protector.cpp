#include "protection/dummy_protector.h"

#include <utility>

#include "protection/delegating_selection.h"
#include "protection/null_protection.h"

namespace Vosk::Pvx {
namespace {

class DummyProtector final : public BaseProtector {
 public:
  DummyProtector(const Common::Guid& id, std::shared_ptr<const Kiv::View::Unit> pattern)
      : id_(id), pattern_(std::move(pattern)) {}

  Common::Guid GetId() const override { return id_; }

  std::unique_ptr<Selection> CreateSelection(Selection& input) override {
    return std::make_unique<DelegatingSelection>(input);
  }

  std::unique_ptr<Protection> CreateProtection() override { return std::make_unique<NullProtection>(); }
  std::shared_ptr<const Kiv::View::Unit> GetItemTypePattern() const override { return pattern_; }

 private:
  const Common::Guid id_;
  const std::shared_ptr<const Kiv::View::Unit> pattern_;
};

}  // namespace

std::unique_ptr<Protector> MakeDummyProtector(Core::ComponentRegistry&, const Common::Guid& id,
                                              const std::shared_ptr<const Kiv::View::Unit>& pattern) {
  return std::make_unique<DummyProtector>(id, pattern);
}

}  // namespace Vosk::Pvx
