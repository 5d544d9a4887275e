#include "addon/addon_impl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "addon/loader_provider_client.h"
#include "tests/support/errors.h"
#include "tests/support/trace_log.h"

namespace Sample {

class Face {
 public:
  virtual ~Face() = default;
  virtual int Answer() const = 0;
};

}  // namespace Sample

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SampleAddon final : public AddOnImplBase<Sample::Face, Detail::EmptyBase> {
 public:
  int Answer() const override { return 42; }
};

class SampleProvider final : public AddonLoaderProvider {
 public:
  std::shared_ptr<AddonsLoader> GetLoader() override { return nullptr; }
};

TEST(AddOnImplBase, IsCastByTheMangledNameOfItsInterface) {
  SampleAddon sample;
  Addon& addon = sample;

  void* face = addon.CastTo("PN6Sample4FaceE");
  ASSERT_EQ(face, static_cast<Sample::Face*>(&sample));
  EXPECT_EQ(static_cast<Sample::Face*>(face)->Answer(), 42);
  EXPECT_EQ(addon.CastTo("N6Sample4FaceE"), nullptr);
  EXPECT_EQ(addon.CastTo(nullptr), nullptr);
  EXPECT_EQ(addon.GetName(), "UnnamedAddon");
  EXPECT_EQ(addon.GetNumber(), 1U);
}

TEST(LoaderProviderClient, ReportsOnlyAChangeOfProviderAndThenMakesIt) {
  SampleAddon addon;
  SampleProvider first;
  SampleProvider second;

  addon.SetLoaderProviderClient({&first, 4});
  addon.SetLoaderProviderClient({&first, 2});
  EXPECT_EQ(&GetAddonLoaderProviderClient(), &first);
  EXPECT_THAT(Testing::TakeAssertions(), IsEmpty());

  addon.SetLoaderProviderClient({&second, 2});
  EXPECT_EQ(&GetAddonLoaderProviderClient(), &second);
  addon.SetLoaderProviderClient({nullptr, 2});
  const auto report = HasSubstr("!\"AddonLoaderProviderClient: global instance is being set more than once.\"");
  EXPECT_THAT(Testing::TakeAssertions(), ElementsAre(report, report));
}

TEST(LoaderProviderClient, FailsEveryLoadWhileThereIsNoProvider) {
  const Common::Error error = GetAddonLoaderProviderClient().GetLoader()->LoadModule(u"any");
  EXPECT_THAT(Testing::CodesOf(error), ElementsAre(0xC10001));
  EXPECT_EQ(error.GetMessage(), u"Null AddonLoader is being used.");
  EXPECT_EQ(error.GetLocation().line, 35U);
}

}  // namespace
}  // namespace Core
