#include "local_files/local_resolve_strategy.h"

#include "tests/local_files/fixture.h"
#include "tests/support/trace_log.h"

namespace PvxFileItemProvider {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using LocalResolveStrategyTest = LocalFilesTest;

TEST_F(LocalResolveStrategyTest, TheKindOfAnEntryGivesTheTypeOfItsItem) {
  const struct {
    std::vector<std::int32_t> kinds;
    const char* type;
    bool reported = false;
  } cases[] = {
      {{0, 5, 127, -1}, FILE_TYPE},
      {{128, 150}, DIR_TYPE},
      {{130, 131, 132, 133}, FILE_SYS_ROOT},
      {{138}, FILES_ROOT},
      {{129, 134, 137, 139, 149, 151}, DIR_TYPE, true},
  };
  Testing::FakeEntry& entry = Add(u"a");
  for (const auto& [kinds, type, reported] : cases) {
    for (const std::int32_t kind : kinds) {
      SCOPED_TRACE(kind);
      entry.kind = kind;
      entry.nativePath = u"/";
      EXPECT_THAT(List(folderKey_).GetKeys(), ElementsAre(ItemKey(u"/data/a", FILE_SYS_ROOT)));

      entry.nativePath = u"//";
      EXPECT_THAT(List(folderKey_).GetKeys(), ElementsAre(ItemKey(u"/data/a", type)));
      if (reported) {
        EXPECT_THAT(Testing::TakeAssertions(), ElementsAre(AllOf(HasSubstr("Unsupported item type!"),
                                                                 EndsWith("local_resolve_strategy, line 66"))));
      }
    }
  }
}

TEST_F(LocalResolveStrategyTest, OffersThreeDescribedTypes) {
  Testing::ItemTypeCollector collector;
  Testing::RecordingHandler handler;
  EXPECT_EQ(provider_->GetItemTypes(collector, handler), nullptr);
  EXPECT_EQ(handler.GetResult(), Common::Success);

  const auto listOf = [](const char16_t* text) { return Testing::Array({text}).With("IsContainer", u"vector"); };
  const Testing::Tree description = Testing::Composite({{"AlternativeNames", listOf(u"local")},
                                                        {"ResolveRoots", listOf(u"hxq::file::file_sys_root")},
                                                        {"HumanPathRefs", listOf(u"NativePath")},
                                                        {"SimultaneousBackupEnabled", true}});
  const std::pair<std::string, std::vector<std::string>> expected[] = {
      {FILE_SYS_ROOT, {FILES_ROOT}}, {DIR_TYPE, {FILE_SYS_ROOT, DIR_TYPE}}, {FILE_TYPE, {DIR_TYPE, FILE_SYS_ROOT}}};
  ASSERT_EQ(collector.types.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Vosk::Zmk::ItemType& type = *collector.types[i];
    EXPECT_EQ(std::pair(type.GetId(), type.GetParentTypeIds()), expected[i]);
    EXPECT_EQ(Testing::Tree(*type.GetDescription()), description);
  }
}

TEST_F(LocalResolveStrategyTest, ReportsASecondRootKeyAndUsesTheFirst) {
  const ItemKey first(u"a", "first");
  const LocalResolveStrategy strategy(&Testing::Factory(), {first, {u"b", "second"}}, u"/root", nullptr);
  EXPECT_THAT(Testing::TakeAssertions(),
              ElementsAre(EndsWith("fs_resolve_strategy_base, line 51"), EndsWith("local_resolve_strategy, line 33")));
  EXPECT_EQ(strategy.GetRootKey(), first);
  EXPECT_EQ(strategy.GetPath({u"c", "second"}), u"/root");
}

}  // namespace
}  // namespace PvxFileItemProvider
