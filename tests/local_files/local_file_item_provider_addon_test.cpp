#include "local_files/local_file_item_provider_addon.h"

#include "tests/local_files/fixture.h"
#include "tests/support/fake_registry.h"

namespace PvxFileItemProvider {
namespace {

using LocalFileItemProviderAddonTest = LocalFilesTest;

TEST_F(LocalFileItemProviderAddonTest, HasNoProviderUntilTheHostOffersItsFileSystems) {
  Testing::FakeRegistry registry;
  face_.ReleaseProvider();
  provider_ = nullptr;
  EXPECT_EQ(face_.GetProvider(registry, provider_).GetCode(), 0xAC0002u);

  Common::DynamicCasterImpl somethingElse;
  registry.components[422] = &somethingElse;
  const Common::Error error = face_.GetProvider(registry, provider_);
  EXPECT_EQ(error.GetCode(), 0x17E0019u);
  EXPECT_NE(error.GetMessage().find(u"'N14FileManagement5Addon11VfsAccessorE'"), Common::String::npos);
  EXPECT_EQ(provider_, nullptr);

  registry.components[422] = components_.FindComponent(422);
  ASSERT_EQ(face_.GetProvider(registry, provider_), Common::Success);
  EXPECT_EQ(Resolve(folderKey_).GetKey(), folderKey_);
}

}  // namespace
}  // namespace PvxFileItemProvider
