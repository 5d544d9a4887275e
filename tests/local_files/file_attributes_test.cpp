#include "local_files/file_attributes.h"

#include <functional>

#include "common/boot_media.h"
#include "local_files/error_codes.h"
#include "tests/local_files/fixture.h"

namespace PvxFileItemProvider {
namespace {

using Testing::Composite;
using testing::ElementsAre;
using Testing::FakeEntry;
using Testing::MakeError;
using Testing::Tree;
using Testing::VfsCall;

class FileAttributesTest : public LocalFilesTest {
 protected:
  const Item& ResolveEntry() { return Resolve({u"/data/a", FILE_TYPE}); }

  /// The attributes of "/data/a" must be these, and those that every item has.
  void ExpectAttributes(Tree expected) {
    const std::pair<std::string, Tree> common[] = {
        {"AlternativeNames", Testing::Array({u"a"}).With("IsContainer", u"vector")},
        {"CaseSensitiveResolveFlag", Common::GetBootMediaKind() == Common::BootMediaKind::LINUX},
        {"MachineID", Composite({{"ItemType", u"hxq::file::files_root"}, {"LocalID", u"oxmu:/local"}})
                          .With("PrimaryKey")
                          .With("Is", u"Vosk::Zmk::ItemKey")}};
    for (const auto& [name, value] : common)
      Kiv::Util::AddProperty(*expected, Kiv::Name(name), value.Copy(), Testing::Factory());
    EXPECT_EQ(Tree(*ResolveEntry().GetAttributes()), expected);
  }
};

TEST_F(FileAttributesTest, ComeFromTheEntry) {
  FakeEntry& entry = Add(u"a", 131);
  entry.nativePath = u"C:";
  entry.properties = {{"ModificationTime", std::int64_t{-7}},
                      {"Size", std::uint64_t{1} << 40},
                      {"volume_label", Common::String(u"System")}};
  ExpectAttributes(Composite({{"ModificationTime", -7LL},
                              {"Size", 1ULL << 40},
                              {"VolumeLabel", u"System"},
                              {"FileType", 131U},
                              {"NativePath", u"C:"}}));
}

TEST_F(FileAttributesTest, AreZeroOrLeftOutWhenTheEntryCannotTell) {
  FakeEntry& entry = Add(u"a");
  entry.nativePath = u"";
  const Tree defaults = Composite({{"ModificationTime", 0LL}, {"Size", 0ULL}, {"FileType", 0U}, {"NativePath", u""}});
  ExpectAttributes(defaults);

  entry.properties = {
      {"ModificationTime", std::uint64_t{7}}, {"Size", Common::String(u"7")}, {"volume_label", std::uint64_t{7}}};
  ExpectAttributes(defaults);

  entry.kind = 130;
  entry.properties = {{"Size", std::uint64_t{7}}};
  for (const VfsCall call : {VfsCall::PROPERTIES, VfsCall::KIND, VfsCall::NATIVE_PATH})
    entry.Fail(call, MakeError(5));
  ExpectAttributes(Composite({{"ModificationTime", 0LL}, {"Size", 0ULL}}));
}

TEST_F(FileAttributesTest, AMediumIsReadyWhenItsListingHasAnEntry) {
  const Common::Error notReady = MakeError(0x4000B);
  const struct {
    const char* name;
    std::function<void(FakeEntry&)> prepare;
    bool ready;
  } cases[] = {
      {"a listing that starts before its entry", [](FakeEntry&) {}, true},
      {"one that starts on it", [](FakeEntry& volume) { volume.listingStartsOnFirst = true; }, true},
      {"no entry", [](FakeEntry& volume) { volume.children.clear(); }, false},
      {"not ready", [&](FakeEntry& volume) { volume.Fail(VfsCall::LISTING, notReady); }, false},
      {"not ready, as the cause of a failing read",
       [&](FakeEntry& volume) { volume.children[0]->Fail(VfsCall::MOVE_TO, WithCause(MakeError(5), notReady)); },
       false},
  };
  for (const auto& [name, prepare, ready] : cases) {
    SCOPED_TRACE(name);
    FakeEntry& volume = Add(u"a", 130);
    vfs_->Add(u"/data/a/b", 0, &volume);
    prepare(volume);
    ExpectAttributes(Composite({{"ModificationTime", 0LL},
                                {"Size", 0ULL},
                                {"FileType", 130U},
                                {"MediaIsReady", ready},
                                {"NativePath", u"/data/a"}}));
  }
}

TEST_F(FileAttributesTest, AnyOtherFailureOfAMediumFailsTheItem) {
  FakeEntry& volume = Add(u"a", 130);
  volume.hasListing = false;
  EXPECT_THAT(ErrorCodesOf(ResolveEntry()), ElementsAre(Testing::ERROR_FAKE_AT_PATH, ERROR_NO_LISTING));
  volume.Fail(VfsCall::LISTING, MakeError(5));
  EXPECT_THAT(ErrorCodesOf(ResolveEntry()), ElementsAre(Testing::ERROR_FAKE_AT_PATH, 5));
}

}  // namespace
}  // namespace PvxFileItemProvider
