#include "local_files/item_iterators.h"

#include <new>

#include "local_files/error_codes.h"
#include "local_files/local_resolve_strategy.h"
#include "tests/local_files/fixture.h"

namespace PvxFileItemProvider {
namespace {

using Testing::Composite;
using testing::ElementsAre;
using Testing::ERROR_FAKE_AT_PATH;
using Testing::ERROR_FAKE_NO_ENTRY;
using Testing::MakeError;
using Testing::VfsCall;

class ItemIteratorsTest : public LocalFilesTest {
 protected:
  /// Of the error item that must end the listing of "/data", after so many others.
  Common::Error ErrorOfListing(std::size_t itemsBefore, const Options& options = nullptr) {
    const auto& items = List(folderKey_, options).items;
    EXPECT_EQ(items.size(), itemsBefore + 1);
    EXPECT_THAT(items.at(itemsBefore)->GetParents(), ElementsAre(folderKey_));
    return ErrorOf(*items.at(itemsBefore));
  }
};

TEST_F(ItemIteratorsTest, ListedItemsLeadFromTheLocalRootToAFileAndResolveAgain) {
  Add(u"a");
  const ItemKey way[] = {{u"oxmu:/local", FILES_ROOT}, {u"/", FILE_SYS_ROOT}, folderKey_, {u"/data/a", FILE_TYPE}};
  for (std::size_t i = 1; i < std::size(way); ++i) {
    const auto& children = List(way[i - 1]);
    ASSERT_THAT(children.GetKeys(), ElementsAre(way[i]));
    const Item& listed = *children.items.front();
    const Item& resolved = Resolve(way[i]);
    EXPECT_THAT(listed.GetParents(), ElementsAre(way[i - 1]));
    EXPECT_THAT(resolved.GetParents(), ElementsAre(way[i - 1]));
    EXPECT_EQ(resolved.GetKey(), way[i]);
    EXPECT_EQ(resolved.GetName(), listed.GetName());
    EXPECT_EQ(Testing::Tree(*resolved.GetAttributes()), *listed.GetAttributes());
  }
  EXPECT_THAT(Resolve(way[0]).GetParents(), ElementsAre(way[0])) << "an entry without a parent";
  EXPECT_THAT(List({u"anything", FILES_ROOT}).GetKeys(), ElementsAre(way[1]));

  localRoot_.path = u"elsewhere";
  EXPECT_THAT(Resolve(way[1]).GetParents(), ElementsAre(way[0])) << "the local root is known by its kind";
}

TEST_F(ItemIteratorsTest, AResolvedItemKeepsTheAskedTypeAndTakesItsPathFromTheEntry) {
  Add(u"alias").path = u"/data/real";
  EXPECT_EQ(Resolve({u"/data/alias", "any", "#tag{value}"}).GetKey(), ItemKey(u"/data/real", "any"));
}

TEST_F(ItemIteratorsTest, TheUriNameIsTheEscapedNameExceptInAClone) {
  Add(u"a").name = u"a b%x#y/é@?:&=+.txt";
  const Item& item = Resolve({u"/data/a", FILE_TYPE});
  EXPECT_EQ(item.GetUriName(), u"a%20b%25x%23y%2f%c3%a9%40?:&=+.txt");
  EXPECT_EQ(item.Clone()->GetUriName(), u"/data/a");
}

TEST_F(ItemIteratorsTest, OnlyDirPassesOverPlainFilesAndMustBeABool) {
  Add(u"file");
  folder_.children.push_back(nullptr);
  Add(u"link", 5);
  Add(u"folder", 128);
  Add(u"last");
  const auto onlyDir = [](const Testing::Tree& value) -> Options { return Composite({{"OnlyDir", value}}).Copy(); };

  EXPECT_THAT(List(folderKey_, onlyDir(true)).GetNames(), ElementsAre(u"link", u"folder"));
  for (const Options& options : {Options(), Options(Composite().Copy()), onlyDir(false)})
    EXPECT_THAT(List(folderKey_, options).GetNames(), ElementsAre(u"file", u"link", u"folder", u"last"));
  EXPECT_THAT(Testing::CodesOf(ErrorOfListing(0, onlyDir(u"true"))),
              ElementsAre(ERROR_FAKE_AT_PATH, 0xfa0018, 0xfa000a));

  folder_.children.back()->Fail(VfsCall::KIND, MakeError(5));
  EXPECT_THAT(Testing::CodesOf(ErrorOfListing(2, onlyDir(true))), ElementsAre(ERROR_FAKE_AT_PATH, 5));
}

TEST_F(ItemIteratorsTest, TheFirstFailingEntryEndsAListing) {
  FillFolder(5);
  for (const VfsCall call : {VfsCall::MOVE_TO, VfsCall::KIND, VfsCall::NATIVE_PATH, VfsCall::PATH, VfsCall::NAME}) {
    folder_.children[3]->Fail(call, MakeError(5));
    const Common::Error error = ErrorOfListing(3);
    EXPECT_THAT(Testing::CodesOf(error), ElementsAre(ERROR_FAKE_AT_PATH, 5));
    EXPECT_EQ(error.GetMessage(), u"/data");
    EXPECT_EQ(error.GetLocation().LineTag, 0xf74a52761c03a880u);
    folder_.children[3]->Fail(call, Common::Success);
  }
}

TEST_F(ItemIteratorsTest, AFolderThatDoesNotOpenGivesOneErrorItem) {
  FillFolder(1);
  folder_.hasListing = false;
  EXPECT_THAT(Testing::CodesOf(ErrorOfListing(0)), ElementsAre(ERROR_FAKE_AT_PATH, ERROR_NO_LISTING));
  folder_.Fail(VfsCall::LISTING, MakeError(5));
  EXPECT_THAT(Testing::CodesOf(ErrorOfListing(0)), ElementsAre(ERROR_FAKE_AT_PATH, 5));
  EXPECT_THAT(ErrorCodesOf(*List({u"/missing", DIR_TYPE}).items.at(0)),
              ElementsAre(ERROR_FAKE_AT_PATH, ERROR_FAKE_NO_ENTRY));
}

TEST_F(ItemIteratorsTest, AnErrorNamesThePathOrTheQueryOfAHostLocation) {
  const std::pair<Common::String, Common::String> cases[] = {{u"/missing?x", u"/missing?x"}, {u"oxmu:/local?x", u"x"},
                                                             {u"oxmux:/a?x", u"oxmux:/a?x"}, {u"", u""},
                                                             {u"1ab:x", u"1ab:x"},           {u"/100%zz", u"/100%zz"}};
  for (const auto& [path, reported] : cases) {
    const ItemKey key(path, FILE_TYPE);
    const Item& item = Resolve(key);
    EXPECT_THAT(ErrorCodesOf(item), ElementsAre(ERROR_FAKE_AT_PATH, ERROR_FAKE_NO_ENTRY));
    EXPECT_EQ(ErrorOf(item).GetMessage(), reported);
    EXPECT_THAT(item.GetParents(), ElementsAre(key));
  }
  EXPECT_THAT(ErrorCodesOf(Resolve({u"/missing", "hxq::vm::machine"})), ElementsAre(ERROR_FAKE_NO_ENTRY));

  folder_.Fail(VfsCall::PARENT, MakeError(5));
  EXPECT_THAT(ErrorCodesOf(Resolve(folderKey_)), ElementsAre(ERROR_FAKE_AT_PATH, 5));
}

TEST_F(ItemIteratorsTest, AnErrorItemThatCouldNotBeMadeIsStillDue) {
  Add(u"a").Fail(VfsCall::NAME, MakeError(5));
  Add(u"b");
  const auto strategy =
      std::make_shared<LocalResolveStrategy>(&Testing::Factory(), std::vector{MakeLocalRootKey()}, u"",
                                             std::make_shared<Vosk::Pvx::CompositeItemAttributeBuilder>());
  ChildrenIterator iterator(vfs_, &Testing::Factory(), strategy, folderKey_, u"/data", nullptr);
  std::unique_ptr<Item> item;

  vfs_->On(VfsCall::DECORATE, []() -> Common::Error { throw std::bad_alloc(); });
  EXPECT_THROW(static_cast<void>(iterator.Next(item)), std::bad_alloc);
  vfs_->Fail(VfsCall::DECORATE, Common::Success);
  EXPECT_EQ(iterator.Next(item), Common::Success);
  ASSERT_NE(item, nullptr);
  EXPECT_THAT(ErrorCodesOf(*item), ElementsAre(ERROR_FAKE_AT_PATH, 5));
  EXPECT_EQ(iterator.Next(item), Common::Success);
  EXPECT_EQ(item, nullptr);
}

}  // namespace
}  // namespace PvxFileItemProvider
