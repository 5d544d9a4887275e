#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scope_exit.h"
#include "host/agent.h"
#include "host/requests.h"
#include "tests/end_to_end/real_folder.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/units.h"

namespace Host {
namespace {

namespace Fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::KeyOf;
using Testing::Names;
using Testing::RealFolder;
using Testing::Sorted;
using Vosk::Zmk::Item;
using Vosk::Zmk::ItemKey;
using Items = std::vector<std::unique_ptr<Item>>;

Names NamesOf(const Items& items) {
  Names names;
  for (const auto& item : items)
    names.push_back(item->GetName().GetText());
  return Sorted(std::move(names));
}

/// The system's own words for why the item stands for an error.
std::string ReasonOf(const Item& item) {
  EXPECT_THAT(Testing::CodesOf(GetItemError(item)), ElementsAre(ERROR_AT_PATH, ERROR_FILE_SYSTEM));
  return EscapeName(GetItemError(item).GetSubError().GetMessage());
}

/// Root may read anything, so a test of what is denied runs as somebody else.
auto DropPrivilege() {
  constexpr uid_t NOBODY = 65534;
  const uid_t user = ::geteuid();
  EXPECT_EQ(::seteuid(user == 0 ? NOBODY : user), 0);
  return Common::ScopeExit([user] { EXPECT_EQ(::seteuid(user), 0); });
}

class Browsing : public testing::Test {
 protected:
  static Items Collect(const std::function<Common::Error(const ItemCallback&)>& request) {
    Items items;
    EXPECT_EQ(request([&](std::unique_ptr<Item> item) { items.push_back(std::move(item)); }), Common::Success);
    return items;
  }

  Items ChildrenOf(const ItemKey& key, decltype(&List) list = List, const Options& options = nullptr) {
    return Collect([&](const ItemCallback& onItem) { return list(files, key, options, onItem); });
  }

  std::unique_ptr<Item> Resolved(const ItemKey& key) {
    Items items = Collect([&](const ItemCallback& onItem) { return Resolve(files, key, onItem); });
    EXPECT_EQ(items.size(), 1U);
    return std::move(items.at(0));
  }

  Agent agent;
  Vosk::Zmk::ItemProvider& files = agent.GetFileProvider();
};

TEST_F(Browsing, LeadsFromTheHostsRootToAFileAndEveryKeyResolvesAgain) {
  const RealFolder folder;
  const Fs::path file = Fs::canonical(folder.Write("sub/a b.txt", "12345"));
  const timespec times[] = {{0, 0}, {1769903999, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

  const Items roots =
      Collect([&](auto& onItem) { return List(agent.GetRootProvider(), agent.GetRootKey(), {}, onItem); });
  ASSERT_EQ(roots.size(), 1U);
  ItemKey key = roots[0]->GetKey();
  EXPECT_EQ(key, ItemKey(u"oxmu:/local", LOCAL_ROOT_TYPE));
  EXPECT_THAT(roots[0]->GetParents(), ElementsAre(agent.GetRootKey()));
  EXPECT_EQ(Collect([&](auto& onItem) { return Resolve(agent.GetRootProvider(), key, onItem); }).size(), 1U);

  Fs::path path;
  for (const Fs::path& step : file) {
    path /= step;
    const ItemKey child = KeyOf(path, path == "/" ? FILE_SYSTEM_ROOT_TYPE : path == file ? FILE_TYPE : FOLDER_TYPE);
    const Items children = ChildrenOf(key);
    const auto listed = std::ranges::find(children, child, &Item::GetKey);
    // The temporary folder of a busy machine may hold more than a listing shows.
    if (children.size() < LISTING_ITEMS) {
      ASSERT_NE(listed, children.end()) << path;
      EXPECT_THAT((*listed)->GetParents(), ElementsAre(key));
    }
    const auto resolved = Resolved(child);
    EXPECT_EQ(resolved->GetKey(), child);
    EXPECT_EQ(resolved->GetName().GetText(), DecodeName(step.native()));
    EXPECT_THAT(resolved->GetParents(), ElementsAre(key));
    key = child;
  }

  using Testing::Composite;
  const Testing::Tree attributes = Composite({
      {"AlternativeNames", Testing::Array({u"a b.txt"}).With("IsContainer", u"vector")},
      {"CaseSensitiveResolveFlag", false},
      {"FileType", 0U},
      {"MachineID", Composite({{"ItemType", u"hxq::file::files_root"}, {"LocalID", u"oxmu:/local"}})
                        .With("PrimaryKey")
                        .With("Is", u"Vosk::Zmk::ItemKey")},
      {"ModificationTime", 1769903999LL},
      {"NativePath", key.GetLocalID()},
      {"Size", 5ULL},
  });
  EXPECT_EQ(Testing::Tree(*Resolved(key)->GetAttributes()), attributes);
  EXPECT_EQ(Testing::Tree(*ChildrenOf(KeyOf(file.parent_path())).at(0)->GetAttributes()), attributes);
  EXPECT_EQ(Resolved(key)->GetUriName(), u"a%20b.txt");
}

TEST_F(Browsing, GivesTheSameItemsPlainlyAndInPagesUpToTheLimit) {
  for (const std::size_t size : {0, 100, 250, 7000}) {
    const RealFolder folder(size);
    const Names plain = NamesOf(ChildrenOf(folder.GetKey()));
    EXPECT_EQ(plain.size(), std::min<std::size_t>(size, 5000));
    // On sorted ranges this also rules out a name that comes twice.
    EXPECT_TRUE(std::ranges::includes(folder.GetNames(), plain)) << size;
    EXPECT_TRUE(NamesOf(ChildrenOf(folder.GetKey(), ListInPages)) == plain) << size;
  }
}

TEST_F(Browsing, HoldsNoMoreMemoryAtTheEndOfAListingThanAtItsStart) {
  const RealFolder folder(1000);
  std::vector<std::int64_t> blocks;
  blocks.reserve(folder.GetNames().size());
  const Testing::AllocationCounter allocations;
  EXPECT_EQ(List(files, folder.GetKey(), nullptr, [&](auto) { blocks.push_back(allocations.GetBalance()); }),
            Common::Success);
  // A few blocks come and go with the length of a name, and with the start of the request on the other thread.
  EXPECT_LT(blocks.back(), blocks.front() + 20);
}

TEST_F(Browsing, LeavesOutFilesWhenAskedAndStopsWhenTold) {
  const RealFolder folder(150);
  Fs::create_directory(folder.GetPath() / "folder");
  Fs::create_directory_symlink("folder", folder.GetPath() / "link");
  for (const auto list : {List, ListInPages})
    EXPECT_THAT(NamesOf(ChildrenOf(folder.GetKey(), list, MakeOnlyFoldersOptions())), ElementsAre(u"folder"));

  Testing::ItemCollector threeItems(3);
  EXPECT_EQ(Await([&](auto& handler) { return files.GetChildren(folder.GetKey(), nullptr, threeItems, handler); }),
            Common::Success);
  EXPECT_EQ(threeItems.items.size(), 3U);
}

TEST_F(Browsing, ListsTheParentOfAFileThatWasReachedThroughALink) {
  const RealFolder folder;
  folder.Write("folder/file");
  const Fs::path link = folder.GetPath() / "link";
  Fs::create_directory_symlink("folder", link);

  const ItemKey file = KeyOf(link / "file", FILE_TYPE);
  ASSERT_THAT(Resolved(file)->GetParents(), ElementsAre(KeyOf(link)));
  const auto hasKey = [](const ItemKey& key) { return testing::Pointee(testing::Property(&Item::GetKey, key)); };
  EXPECT_THAT(ChildrenOf(KeyOf(link)), ElementsAre(hasKey(file)));
  EXPECT_THAT(ChildrenOf(folder.GetKey()), testing::Contains(hasKey(KeyOf(link, FILE_TYPE))));
}

TEST_F(Browsing, FindsEveryFileAgainWhateverItsNameOrSort) {
  const RealFolder folder;
  const std::vector<std::string> names = {" ",
                                          "100%",
                                          "%41",
                                          "#",
                                          "a\\b",
                                          "a\nb",
                                          "😀",
                                          "\xFF",
                                          "\xC0\xAF",
                                          "\xE2\x82",
                                          "\xED\xB3\xBF",
                                          "\xEF\xBF\xBD",
                                          "oxmu:",
                                          std::string(255, 'n')};
  // Each file is known by its size.
  for (std::size_t i = 0; i < names.size(); ++i)
    folder.Write(names[i], std::string(i, '.'));
  Fs::create_symlink(std::string(names.size(), 'x'), folder.GetPath() / "dangling");
  ASSERT_EQ(::mkfifo((folder.GetPath() / "fifo").c_str(), S_IRWXU), 0);

  const Items items = ChildrenOf(folder.GetKey());
  ASSERT_EQ(items.size(), names.size() + 2);
  for (const auto& item : items) {
    const std::string name = EncodeName(item->GetName().GetText()).value();
    const auto again = Resolved(item->GetKey());
    EXPECT_EQ(again->GetKey(), KeyOf(folder.GetPath() / name, FILE_TYPE));
    EXPECT_EQ(GetSize(*again), name == "fifo" ? 0 : std::ranges::find(names, name) - names.begin()) << name;
  }
}

TEST_F(Browsing, AnswersAPathThatLeadsNowhereWithAnErrorItem) {
  const RealFolder folder(1);
  const std::string root = folder.GetPath();
  ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), S_IRWXU), 0);
  const struct {
    ItemKey key;
    std::string reason;
  } cases[] = {{KeyOf(root + "/missing"), root + "/missing': No such file or directory"},
               {KeyOf(root + "/file-0"), root + "/file-0': Not a directory"},
               {KeyOf(root + "/fifo"), root + "/fifo': Not a directory"},
               {KeyOf(root + '\0' + "/x"), "Invalid argument"},
               {KeyOf(""), "Invalid argument"},
               {KeyOf("1ab:x"), "1ab:x': Invalid argument"}};
  for (const auto& [key, reason] : cases) {
    for (const auto list : {List, ListInPages}) {
      const Items items = ChildrenOf(key, list);
      ASSERT_EQ(items.size(), 1U) << reason;
      EXPECT_THAT(ReasonOf(*items[0]), HasSubstr(reason));
      EXPECT_THAT(items[0]->GetParents(), ElementsAre(key));
    }
  }
  EXPECT_THAT(ReasonOf(*Resolved(cases[0].key)), HasSubstr(cases[0].reason));
  EXPECT_EQ(List(files, KeyOf(root + "/file-0", FILE_TYPE), nullptr, nullptr).GetCode(), 0x14B0015U);
}

TEST_F(Browsing, ListsWhatItMayNotExamineAndReportsWhatItMayNotRead) {
  const RealFolder unreadable(1);
  const RealFolder unsearchable(1);
  Fs::create_directory(unsearchable.GetPath() / "folder");
  Fs::permissions(unreadable.GetPath(), Fs::perms::none);
  Fs::permissions(unsearchable.GetPath(), Fs::perms::owner_read | Fs::perms::group_read | Fs::perms::others_read);
  const Common::ScopeExit allowRemoval([&] {
    Fs::permissions(unreadable.GetPath(), Fs::perms::owner_all);
    Fs::permissions(unsearchable.GetPath(), Fs::perms::owner_all);
  });
  const auto unprivileged = DropPrivilege();

  EXPECT_THAT(ReasonOf(*ChildrenOf(unreadable.GetKey()).at(0)), HasSubstr("Permission denied"));
  EXPECT_THAT(NamesOf(ChildrenOf(unsearchable.GetKey())), ElementsAre(u"file-0", u"folder"));
  EXPECT_THAT(NamesOf(ChildrenOf(unsearchable.GetKey(), List, MakeOnlyFoldersOptions())), ElementsAre(u"folder"));
}

TEST_F(Browsing, PassesOverFilesThatVanishMeanwhile) {
  const RealFolder folder(10);
  int items = 0;
  const auto removeAll = [&](std::unique_ptr<Item> item) {
    EXPECT_FALSE(IsErrorItem(*item));
    ++items;
    for (const auto& entry : Fs::directory_iterator(folder.GetPath()))
      Fs::remove(entry);
  };
  EXPECT_EQ(List(files, folder.GetKey(), nullptr, removeAll), Common::Success);
  EXPECT_EQ(items, 1);
}

TEST_F(Browsing, EndsWithAnErrorItemWhenTheFolderCanNoLongerBeRead) {
  const RealFolder folder(1);
  Items items;
  const auto breakTheListing = [&](std::unique_ptr<Item> item) {
    items.push_back(std::move(item));
    const int notAFolder = ::open("/dev/null", O_RDONLY);
    for (const int descriptor : Testing::DescriptorsOf(folder.GetPath()))
      ::dup2(notAFolder, descriptor);
    ::close(notAFolder);
  };
  EXPECT_EQ(List(files, folder.GetKey(), nullptr, breakTheListing), Common::Success);
  ASSERT_EQ(items.size(), 2U);
  EXPECT_THAT(ReasonOf(*items[1]), HasSubstr("Cannot read the folder"));
}

}  // namespace
}  // namespace Host
