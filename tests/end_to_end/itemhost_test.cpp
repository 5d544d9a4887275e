/*
 * Runs the built command-line program through a real shell and checks its exit status, standard
 * output and standard error together. Each test fills a temporary folder, with `folder.Write` or
 * with shell commands, and passes a command line to `Shell`, which runs it inside that folder and
 * collects an `Outcome`. The tests hold the program to three statuses: 0 for success, 1 for a
 * failed operation and 2 for wrong usage.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scope_exit.h"
#include "tests/end_to_end/real_folder.h"

namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// `FieldsAre` matches by position, so the order of these fields is part of every expectation
// below, and a new field would need a matcher in each.
struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

// GoogleTest finds this by argument-dependent lookup when an expectation fails. `PrintToString`
// escapes tabs and newlines, which makes differences in the rows visible.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "status " << outcome.status << ", output " << testing::PrintToString(outcome.output) << ", errors "
       << testing::PrintToString(outcome.errors);
}

class Itemhost : public testing::Test {
 protected:
  /// Runs a line of the shell in the folder; "itemhost" is the built program.
  Outcome Shell(const std::string& line) const {
    // The captured streams get a folder of their own; inside the tested one they would turn up in
    // its listings.
    const Testing::TemporaryFolder streams;
    // The shell function lets a line say "itemhost" whatever the path of the program, and `"$@"`
    // keeps arguments with spaces whole. The braces make the redirections cover the entire line,
    // so errors from the early parts of a pipeline are captured too. The paths stand in single
    // quotes and so must not contain one.
    const std::string command = "itemhost() { '" ITEMHOST_PATH "' \"$@\"; }; cd '" + root + "' && { " + line +
                                "; } >'" + streams.Write("output").native() + "' 2>'" +
                                streams.Write("errors").native() + "'";
    const int status = std::system(command.c_str());
    const auto read = [&](const char* name) {
      std::ifstream file(streams.GetPath() / name);
      return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // `std::system` returns a wait status, from which the exit code has to be extracted. For a
    // pipeline that is the code of its last command, so after `| wc -l` or `| sort` it says
    // nothing about the program itself.
    return {WEXITSTATUS(status), read("output"), read("errors")};
  }

  const Testing::TemporaryFolder folder;
  // Resolves links in the temporary path, because the expected texts compare it with the resolved
  // paths that the program prints. It is initialized from `folder`, which must therefore be
  // declared first.
  const std::string root = std::filesystem::canonical(folder.GetPath());
};

TEST_F(Itemhost, NamesTheAddonsInOrder) {
  EXPECT_THAT(
      Shell("itemhost addons"),
      FieldsAre(0,
                MatchesRegex("LocalVirtualRootAddon\thxq::file::files_root\n"
                             "LocalFileItemProvider\thxq::file::file_sys_root\thxq::file::dir\thxq::file::file\n"
                             "LocalDirProtector\t524B161A-7461-4FF6-AC36-0B38D6D05B14\t[^\n]*::dir[^\n]*\n"
                             "LocalFileProtector\tB0BEDDC0-[^\n]*\nLocalFileSysRootProtector\t2045F42A-[^\n]*\n"),
                ""));
}

TEST_F(Itemhost, ListsOneLineOfFourFieldsForEachChild) {
  // The name holds a backslash, a tab, a newline, a byte that is never valid in UTF-8, and a valid
  // two-byte character.
  folder.Write("sub/a\\b\t\n\xFF\xC3\xA9", "12345");
  ASSERT_EQ(Shell("touch -d 2026-01-31T23:59:59Z sub/* && ln -s sub link").status, 0);
  // The first four come out as `\x5c`, `\x09`, `\x0a` and `\xff`, and the valid character stays as
  // it is. Without the escapes, the tab would add a field and the newline would split the row. The
  // 5 is the length of "12345".
  const std::string row = "hxq::file::file\t5\t2026-01-31T23:59:59Z\ta\\x5cb\\x09\\x0a\\xff\xC3\xA9\n";
  for (const char* arguments : {"sub", "--paged \"$PWD\"/sub/", "./sub/../sub", "link/"})
    EXPECT_THAT(Shell(std::string("itemhost list ") + arguments), FieldsAre(0, row, "")) << arguments;

  // The folder also holds `link`, which leads to a folder but is not listed as one.
  EXPECT_THAT(Shell("itemhost list --only-dirs ."), FieldsAre(0, MatchesRegex("hxq::file::dir\t[^\n]*\tsub\n"), ""));
  EXPECT_THAT(Shell("itemhost list --paged"), FieldsAre(0, MatchesRegex("hxq::file::files_root\t0\t[^\n]*\n"), ""));
  EXPECT_THAT(Shell("itemhost list oxmu:/local"), FieldsAre(0, MatchesRegex("hxq::file::file_sys_root\t.*\t/\n"), ""));
}

TEST_F(Itemhost, SaysWhenTheLimitWasReached) {
  // One file more than the 5000 rows that may come out. The notice goes to standard error, so `wc`
  // does not count it.
  EXPECT_THAT(Shell("seq 5001 | xargs touch && itemhost list --paged . | wc -l"),
              FieldsAre(0, "5000\n", HasSubstr("limit")));
}

TEST_F(Itemhost, ShowsAnItem) {
  folder.Write("a b", "12345");
  EXPECT_THAT(Shell("itemhost show 'a b'"),
              FieldsAre(0,
                        AllOf(StartsWith("Key: hxq::file::file " + root +
                                         "/a b\nURI name: a%20b\nParent: hxq::file::dir " + root + "\nAttributes"),
                              testing::ContainsRegex("\n  Size [^\n]* 5\n")),
                        ""));
  EXPECT_THAT(Shell("itemhost show oxmu:/local"), FieldsAre(0, HasSubstr("Parent: host::root"), ""));

  folder.Write("two\nlines");
  // The shell expands `two*` to the name with the newline in it, which must not start a new line
  // of the output.
  EXPECT_THAT(Shell("itemhost show two*"), FieldsAre(0, Not(HasSubstr("\nlines")), ""));
}

TEST_F(Itemhost, FindsAnItemThroughALinkAndFromAFolderThatIsGone) {
  folder.Write("sub/file");
  EXPECT_THAT(Shell("ln -s sub link && itemhost show link/file"),
              FieldsAre(0, HasSubstr("Parent: hxq::file::dir " + root + "/sub\n"), ""));
  // The shell stands in a folder that has been removed, so only an absolute path can still be
  // found from there.
  EXPECT_THAT(Shell("mkdir gone && cd gone && rmdir ../gone && itemhost list '" + root + "/sub'"),
              FieldsAre(0, HasSubstr("\tfile\n"), ""));
}

TEST_F(Itemhost, TakesALinkToAFolderOnTheCommandLineForThatFolder) {
  folder.Write("sub/file");
  // One link to a folder, one to a file and one to nothing: only the first is followed when it is
  // named as an argument.
  ASSERT_EQ(Shell("ln -s sub link && ln -s sub/file file-link && ln -s missing dangling").status, 0);

  EXPECT_THAT(Shell("itemhost list link"), FieldsAre(0, MatchesRegex("hxq::file::file\t0\t[^\n]*\tfile\n"), ""));
  EXPECT_THAT(Shell("itemhost show link"),
              FieldsAre(0, StartsWith("Key: hxq::file::dir " + root + "/sub\nURI name: sub\n"), ""));

  // A link inside a listing is the link itself, and so is a named link that leads to no folder.
  EXPECT_THAT(Shell("itemhost list . | cut -f1,4 | sort"),
              FieldsAre(0,
                        "hxq::file::dir\tsub\nhxq::file::file\tdangling\nhxq::file::file\tfile-link\n"
                        "hxq::file::file\tlink\n",
                        ""));
  for (const char* link : {"file-link", "dangling"})
    EXPECT_THAT(Shell(std::string("itemhost show ") + link),
                FieldsAre(0, StartsWith("Key: hxq::file::file " + root + "/" + link + "\n"), ""))
        << link;
}

TEST_F(Itemhost, NamesThePathOfEveryFailure) {
  folder.Write("file");
  folder.Write("locked/file");
  namespace Fs = std::filesystem;
  // A folder of mode 0 is refused to its owner as well. Root is refused too once it has no capabilities; it stays
  // root, so it still reaches the program wherever the checkout lies.
  Fs::permissions(root + "/locked", Fs::perms::none);
  // Runs at the end of the test body, before the fixture removes the folder, which an ordinary
  // user could not empty while `locked` has mode 0.
  const Common::ScopeExit allowRemoval([&] { Fs::permissions(root + "/locked", Fs::perms::owner_all); });
  // `setpriv` starts a program and cannot see the shell function, so it is given the path itself.
  const std::string denied =
      ::geteuid() == 0 ? "setpriv --inh-caps=-all --bounding-set=-all '" ITEMHOST_PATH "'" : "itemhost";

  const std::string at = root + "/";
  // With no current folder a relative path cannot be made absolute, so the last two cases expect
  // it as it was typed.
  const std::string fromAFolderThatIsGone = "mkdir gone && cd gone && rmdir ../gone && ";

  const struct {
    std::string line, path;
  } cases[] = {
      {"itemhost list file", at + "file"},
      {"itemhost list --paged file", at + "file"},
      {"itemhost list missing", at + "missing"},
      {"itemhost show missing/file", at + "missing/file"},
      {denied + " list locked", at + "locked"},
      {denied + " list --paged locked", at + "locked"},
      {denied + " show locked/file", at + "locked/file"},
      {fromAFolderThatIsGone + "itemhost list .", "."},
      {fromAFolderThatIsGone + "itemhost show file", "file"},
  };
  for (const auto& [line, path] : cases)
    EXPECT_THAT(Shell(line), FieldsAre(1, "", StartsWith("itemhost: '" + path + "' "))) << line;
}

TEST_F(Itemhost, TellsFailureFromWrongUsage) {
  folder.Write("file");
  for (const char* line : {"itemhost list missing", "itemhost show missing", "itemhost list --paged missing"})
    EXPECT_THAT(Shell(line), FieldsAre(1, "", MatchesRegex(".*caused by: .*/missing': No such file or directory.*")));
  EXPECT_THAT(Shell("itemhost list file"), FieldsAre(1, "", HasSubstr("0x14b0015")));
  // Every write to `/dev/full` fails for lack of space. This redirection is the inner one and wins
  // over that of `Shell`, so the captured output is empty.
  EXPECT_THAT(Shell("itemhost list . >/dev/full"), FieldsAre(1, "", HasSubstr("Cannot write")));

  for (const char* line : {"itemhost", "itemhost show", "itemhost list a b", "itemhost list --unknown"})
    EXPECT_THAT(Shell(line), FieldsAre(2, "", HasSubstr("--help"))) << line;
  for (const char* line : {"itemhost --bogus", "itemhost list --bogus"})
    EXPECT_THAT(Shell(line), FieldsAre(2, "", StartsWith("The following argument was not expected: --bogus\n")))
        << line;
  // The unknown word is reported even when a valid command follows it.
  for (const char* line : {"itemhost frobnicate", "itemhost frobnicate list"})
    EXPECT_THAT(Shell(line), FieldsAre(2, "", StartsWith("frobnicate is not a command\n"))) << line;
  EXPECT_THAT(Shell("itemhost --help"), FieldsAre(0, HasSubstr("addons"), ""));
}

}  // namespace
