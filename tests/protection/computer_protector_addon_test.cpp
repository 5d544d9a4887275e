/*
 * Checks how the add-on makes, keeps and hands out its protector, and what it reports when the
 * factory throws or is absent. The fixture gives the add-on a factory that runs a replaceable hook
 * before building a dummy protector, so a test can count creations or make them fail. GetProtector
 * writes to the fixture's protector pointer, which stays null after a failure.
 */
#include "protection/computer_protector_addon.h"

#include <functional>
#include <memory>
#include <new>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/item_key_serializer.h"
#include "kiv/access/match.h"
#include "protection/dummy_protector.h"
#include "tests/support/errors.h"
#include "tests/support/fake_registry.h"
#include "tests/support/trace_log.h"
#include "tests/support/units.h"

namespace Vosk::Pvx {
namespace {

using testing::ElementsAre;

class HookedFactory final : public ProtectorFactory {
 public:
  // Keeps a reference to the hook, not a copy, so a test can assign a new function to the
  // fixture's onCreate after the add-on already owns this factory.
  explicit HookedFactory(const std::function<void()>& onCreate) : onCreate_(onCreate) {}

  std::unique_ptr<Protector> CreateProtector(Core::ComponentRegistry& registry, const Common::Guid& id,
                                             const std::shared_ptr<const Kiv::View::Unit>& pattern) override {
    onCreate_();
    return MakeDummyProtector(registry, id, pattern);
  }

 private:
  const std::function<void()>& onCreate_;
};

class ComputerProtection : public testing::Test {
 protected:
  Common::Error GetProtector() { return addon.GetProtector(registry, protector); }

  const Common::Guid id{"89ABCDEF-0001-00AB-0011-223344556677"};
  int created = 0;
  std::function<void()> onCreate = [this] { ++created; };
  // Must stay below onCreate, because the factory refers to that member and has to be destroyed
  // before it.
  ComputerProtectionAddon addon{id, "hxq::file::dir", "Folders", std::make_unique<HookedFactory>(onCreate)};
  Testing::FakeRegistry registry;
  Protector* protector = nullptr;
};

TEST_F(ComputerProtection, IsKnownByItsNameAndTheHostsCastKey) {
  Core::Addon& plain = addon;
  EXPECT_EQ(plain.GetName(), "Folders");
  EXPECT_EQ(plain.GetNumber(), 1U);
  // The key is the Itanium mangled name of the pointer type Vosk::Pvx::ProtectionAddon*, so moving
  // or renaming that class changes it.
  EXPECT_EQ(plain.CastTo("PN4Vosk3Pvx15ProtectionAddonE"), static_cast<ProtectionAddon*>(&addon));
}

TEST_F(ComputerProtection, KeepsOneProtectorUntilItIsReleased) {
  ASSERT_EQ(GetProtector(), Common::Success);
  EXPECT_EQ(protector->GetId(), id);
  const auto pattern = protector->GetItemTypePattern();
  // Clears the pointer so that the second call has to write it again; a stale value would
  // otherwise pass the comparison.
  const Protector* first = std::exchange(protector, nullptr);
  ASSERT_EQ(GetProtector(), Common::Success);
  EXPECT_EQ(protector, first);
  EXPECT_EQ(created, 1);

  // Ends the life of the first protector, so its address must not be used from here on. The
  // pattern survives through the shared pointer, and the new protector must return the same
  // pattern object.
  addon.ReleaseProtector();
  ASSERT_EQ(GetProtector(), Common::Success);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(protector->GetItemTypePattern(), pattern);
}

TEST_F(ComputerProtection, HasAPatternThatOnlyKeysOfItsTypeMatch) {
  ASSERT_EQ(GetProtector(), Common::Success);
  const auto pattern = protector->GetItemTypePattern();
  EXPECT_EQ(Testing::Tree(*pattern), Testing::Composite({{"ItemType", u"hxq::file::dir"}}));

  const auto matches = [&](const Zmk::ItemKey& key) {
    return Kiv::MatchUnit(*Zmk::SerializeItemKey(key, Testing::Factory()), *pattern);
  };
  EXPECT_TRUE(matches({u"/a", "hxq::file::dir"}));
  EXPECT_TRUE(matches({u"/b", "hxq::file::dir", "#tag{value}"}));
  EXPECT_FALSE(matches({u"/a", "hxq::file::file"}));
}

TEST_F(ComputerProtection, NamesItselfInAFailureOfItsFactoryAndTriesAgain) {
  onCreate = [] { throw Testing::MakeError(7); };
  const Common::Error error = GetProtector();
  EXPECT_THAT(Testing::CodesOf(error), ElementsAre(0x133003C, 7));
  EXPECT_EQ(error.GetMessage(), u"The protector of add-on 'Folders' is not available.");
  EXPECT_EQ(error.GetLocation().LineTag, 0xc5fe7782c0109722 + 157);

  onCreate = [] { throw std::bad_alloc(); };
  // Running out of memory passes through as an exception, whereas the factory's own error above
  // comes back wrapped as the cause of 0x133003C.
  EXPECT_THROW(static_cast<void>(GetProtector()), std::bad_alloc);
  EXPECT_EQ(protector, nullptr);

  // A third attempt on the same add-on succeeds, so neither failure is remembered.
  onCreate = [] {};
  EXPECT_EQ(GetProtector(), Common::Success);
  EXPECT_NE(protector, nullptr);
}

TEST_F(ComputerProtection, FailsWithoutAFactory) {
  ComputerProtectionAddon broken(id, "type", "Broken", nullptr);
  // One code only: without a factory there is no inner cause to attach, and the assertion below is
  // logged instead.
  EXPECT_THAT(Testing::CodesOf(broken.GetProtector(registry, protector)), ElementsAre(0x133003C));
  EXPECT_EQ(protector, nullptr);
  EXPECT_THAT(Testing::TakeAssertions(),
              ElementsAre("Assertion failed: Factory.get(), file "
                          "enterprise/managers/vosk/protection/computer_protector/addon, line 147"));
}

}  // namespace
}  // namespace Vosk::Pvx
