#include "vfs/vfs_registry_helper.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/errors.h"
#include "tests/support/fake_vfs.h"

namespace FileManagement::Addon {
namespace {

using testing::ElementsAre;
using Testing::VfsCall;

enum class Behaviour { SERVES, DECLINES, FAILS };
using enum Behaviour;

class VfsRegistryHelperTest : public testing::Test {
 protected:
  static std::shared_ptr<Testing::FakeVfs> Register(VfsRegistry& registry, std::uint32_t kind, Behaviour behaviour) {
    auto provider = std::make_shared<Testing::FakeVfs>();
    provider->kind = kind;
    provider->servedPrefix = behaviour == DECLINES ? u"/other" : u"/data";
    if (behaviour == FAILS)
      provider->Fail(VfsCall::CONNECT, Testing::MakeError(7));
    registry.RegisterVfs(provider);
    return provider;
  }

  Common::Error ErrorOfLookUp() const {
    return Testing::ErrorThrownBy([&] { return registry_.GetVfs(u"/data/a", {}); });
  }

  VfsRegistryHelper registry_;
};

TEST_F(VfsRegistryHelperTest, SearchesByKindThenByAgeAndFallsBackToTheFirstOfTheLastKind) {
  const struct {
    const char* name;
    std::vector<std::pair<std::uint32_t, Behaviour>> providers;
    std::size_t chosen;
  } cases[] = {
      {"other kinds first", {{2, SERVES}, {1, SERVES}, {5, SERVES}, {0, SERVES}}, 2},
      {"then kind 1", {{2, SERVES}, {5, DECLINES}, {1, SERVES}, {1, SERVES}}, 2},
      {"past a failure", {{0, FAILS}, {0, SERVES}}, 1},
      {"one that serves before the last resort", {{2, DECLINES}, {2, SERVES}}, 1},
      {"the last resort", {{1, DECLINES}, {2, DECLINES}, {2, DECLINES}}, 1},
  };
  for (const auto& [name, providers, chosen] : cases) {
    VfsRegistryHelper registry;
    std::vector<std::shared_ptr<Testing::FakeVfs>> registered;
    for (const auto& [kind, behaviour] : providers)
      registered.push_back(Register(registry, kind, behaviour));

    EXPECT_EQ(registry.GetVfs(u"/data/a", {u"user", u"secret"}), registered[chosen]) << name;
    EXPECT_EQ(registered[chosen]->lastCredentials.userName, u"user") << name;
    EXPECT_EQ(registered[chosen]->lastCredentials.password, u"secret") << name;
  }
}

TEST_F(VfsRegistryHelperTest, NamesThePathThatNobodyServesAndDropsTheErrorsOfConnecting) {
  EXPECT_THAT(Testing::CodesOf(ErrorOfLookUp()), ElementsAre(0x92001E));

  Register(registry_, 1, DECLINES);
  Register(registry_, 2, FAILS);
  Register(registry_, 2, DECLINES);
  const Common::Error error = ErrorOfLookUp();
  EXPECT_THAT(Testing::CodesOf(error), ElementsAre(0x92001E));
  EXPECT_EQ(error.GetMessage(), u"No file system serves the path '/data/a'.");
  EXPECT_EQ(error.GetLocation().LineTag, 0xf90d7680f0714eec);
}

TEST_F(VfsRegistryHelperTest, ThrowsTheErrorOfOpeningTheFileSystem) {
  Register(registry_, 0, SERVES)->Fail(VfsCall::OPEN_VFS, Testing::MakeError(9));
  EXPECT_THAT(Testing::CodesOf(ErrorOfLookUp()), ElementsAre(9));
}

}  // namespace
}  // namespace FileManagement::Addon
