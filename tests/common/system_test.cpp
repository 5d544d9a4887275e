/*
 * Checks code that deals with the operating system directly: closing descriptors and streams,
 * detecting the boot medium and normalizing paths. Whatever may end a process or change its root
 * runs in a child, and the parent judges the exit status. Temporary folders stand in for the root
 * file system. Allocation faults and exhausted memory show that closing and detection manage
 * without the heap.
 */
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/boot_media.h"
#include "common/module_path.h"
#include "common/safe_close.h"
#include "common/scope_exit.h"
#include "tests/support/allocations.h"
#include "tests/support/temporary_folder.h"

namespace Common {
namespace {

TEST(SafeCloseDeathTest, TreatsMisuseAsTheEnvironmentSays) {
  // An unset variable means abort, but an empty one lets the call fail as usual with EBADF.
  // Unknown words such as "please" are skipped, and break comes before abort whatever their order.
  const struct {
    const char* mode;
    std::function<bool(int)> ending;
  } cases[] = {{nullptr, testing::KilledBySignal(SIGABRT)},
               {"please abort", testing::KilledBySignal(SIGABRT)},
               {"abort break", testing::KilledBySignal(SIGTRAP)},
               {"", testing::ExitedWithCode(EBADF)}};
  // Later tests should meet the default again, even if this one ends early.
  const ScopeExit restore([] { ::unsetenv("ZENTRIX_SAFE_CLOSE"); });
  for (const auto& row : cases) {
    // The child reads it as it starts.
    row.mode ? ::setenv("ZENTRIX_SAFE_CLOSE", row.mode, 1) : ::unsetenv("ZENTRIX_SAFE_CLOSE");
    // The error number becomes the exit code, so the last row can tell EBADF from other failures.
    EXPECT_EXIT(std::exit(SafeClose(-1) == -1 ? errno : 0), row.ending, "");
  }
}

TEST(SafeCloseDeathTest, AbortsOnAStreamThatCannotBeClosed) {
  EXPECT_EQ(SafeClose(::dup(STDERR_FILENO)), 0);
  // Closing succeeds even on /dev/full, because nothing was written that would have to be flushed.
  EXPECT_EQ(SafeFclose(std::fopen("/dev/full", "w")), 0);

  const auto loseData = [] {
    std::FILE* stream = std::fopen("/dev/full", "w");
    // The text stays in the buffer, so the failure comes to light only when closing flushes it.
    std::fputs("lost", stream);
    SafeFclose(stream);
  };
  EXPECT_EXIT(loseData(), testing::KilledBySignal(SIGABRT), "");
}

TEST(SafeCloseDeathTest, ClosesAsUsualWhenTheFunctionCannotBeLookedUpForWantOfMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizers' allocators do not answer null.";
#endif
  // With a valid descriptor the close just succeeds, even in the mode break. With -1 the mode
  // still decides: empty gives EBADF, unset aborts.
  const struct {
    const char* mode;
    bool stream;
    int fd;
    std::function<bool(int)> ending;
  } cases[] = {{nullptr, false, STDERR_FILENO, testing::ExitedWithCode(0)},
               {"break", false, STDERR_FILENO, testing::ExitedWithCode(0)},
               {nullptr, true, STDERR_FILENO, testing::ExitedWithCode(0)},
               {"", false, -1, testing::ExitedWithCode(EBADF)},
               {nullptr, false, -1, testing::KilledBySignal(SIGABRT)}};
  const ScopeExit restore([] { ::unsetenv("ZENTRIX_SAFE_CLOSE"); });
  for (const auto& row : cases) {
    row.mode ? ::setenv("ZENTRIX_SAFE_CLOSE", row.mode, 1) : ::unsetenv("ZENTRIX_SAFE_CLOSE");
    // The first close of the process looks the function up.
    const auto closeWithoutMemory = [&] {
      // The descriptor and the stream are made while there is still memory, since fdopen
      // allocates; from ExhaustMemory on, the closing is on its own.
      const int fd = row.fd < 0 ? row.fd : ::dup(row.fd);
      std::FILE* stream = row.stream ? ::fdopen(fd, "w") : nullptr;
      Testing::ExhaustMemory();
      const int result = stream ? SafeFclose(stream) : SafeClose(fd);
      ::_exit(result == 0 ? 0 : errno);
    };
    EXPECT_EXIT(closeWithoutMemory(), row.ending, "") << "row " << &row - cases;
  }
}

// For the thread sanitizer: both threads may be the first to look the function up.
TEST(SafeClose, ClosesOnSeveralThreadsAtOnce) {
  const int first = ::dup(STDERR_FILENO);
  auto second = std::async(std::launch::async, SafeClose, ::dup(STDERR_FILENO));
  // Each thread closes a descriptor of its own, so both have to succeed however the first lookup
  // goes.
  EXPECT_EQ(SafeClose(first), 0);
  EXPECT_EQ(second.get(), 0);
}

TEST(DetectBootMedia, NeedsTheLinkAndALinuxMarkerButNoMemory) {
  // A row is LINUX when bin/zentrix is a link to busybox and the marker stands on the command line
  // or in etc. A Windows marker in etc cancels it, a marker after a line break does not count, and
  // without a readable command line even the marker in etc is no help. In the row without a link
  // target, bin/zentrix is an ordinary file.
  const struct {
    const char* commandLine;
    const char* linkTarget;
    std::vector<const char*> files;
    BootMediaKind kind;
  } cases[] = {{"quiet media_for_linux", "busybox", {}, BootMediaKind::LINUX},
               {"", "busybox", {"etc/media_for_linux"}, BootMediaKind::LINUX},
               {"quiet\nmedia_for_linux", "busybox", {}, BootMediaKind::NONE},
               {"", "busybox", {"etc/media_for_linux", "etc/media_for_windows"}, BootMediaKind::NONE},
               {"media_for_linux", "other", {"bin/other"}, BootMediaKind::NONE},
               {"media_for_linux", nullptr, {"bin/zentrix"}, BootMediaKind::NONE},
               {nullptr, "busybox", {"etc/media_for_linux"}, BootMediaKind::NONE}};
  for (const auto& row : cases) {
    // A new folder for each row, so that no marker is left over from the row before.
    const Testing::TemporaryFolder root;
    root.Write("bin/busybox");
    for (const char* file : row.files)
      root.Write(file);
    if (row.commandLine)
      root.Write("proc/cmdline", row.commandLine);
    if (row.linkTarget)
      std::filesystem::create_symlink(row.linkTarget, root.GetPath() / "bin/zentrix");
    // Made before the fault is set, because the conversion to a string may allocate.
    const std::string rootPath = root.GetPath();
    const Testing::AllocationFault fault(1);
    EXPECT_EQ(DetectBootMedia(rootPath), row.kind) << "row " << &row - cases;
  }
}

// The child hands this back as its exit code.
enum Verdict { BOTH_GOT_LINUX, ONE_GOT_NONE, NO_ROOT_OF_ITS_OWN };

/// For a process of its own. The command line is a pipe, so that opening it waits until the detection is under way.
Verdict AskDuringDetection(const char* root) {
  if (::chroot(root) != 0 && (::unshare(CLONE_NEWUSER) != 0 || ::chroot(root) != 0))
    return NO_ROOT_OF_ITS_OWN;
  // Blocks while opening the pipe until there is a writer. The change of root had to come before
  // this thread, because a process with several threads may not enter a new user namespace.
  auto first = std::async(std::launch::async, GetBootMediaKind);
  // Opening the pipe for writing waits for a reader, so from here on the first detection is under
  // way and has no data yet.
  std::ofstream commandLine("/proc/cmdline");

  // Tells that the second thread is about to ask, so that the marker is not written before then.
  std::atomic<bool> asking = false;
  auto second = std::async(std::launch::async, [&] {
    asking = true;
    return GetBootMediaKind();
  });
  while (!asking)
    std::this_thread::yield();
  // The stream stays open until the function ends, so the flush is what sends the marker to the
  // waiting reader.
  commandLine << "media_for_linux\n" << std::flush;
  // The second thread must not get NONE just because the detection was unfinished when it asked.
  return first.get() == BootMediaKind::LINUX && second.get() == BootMediaKind::LINUX ? BOTH_GOT_LINUX : ONE_GOT_NONE;
}

TEST(GetBootMediaKind, GivesTheDetectedKindToAThreadThatAsksMeanwhile) {
  const Testing::TemporaryFolder root;
  root.Write("bin/busybox");
  std::filesystem::create_symlink("busybox", root.GetPath() / "bin/zentrix");
  std::filesystem::create_directory(root.GetPath() / "proc");
  // A pipe in place of the command line lets the child decide when the detection can go on.
  ASSERT_EQ(::mkfifo((root.GetPath() / "proc/cmdline").c_str(), S_IRUSR | S_IWUSR), 0);

  // The child leaves through _exit, so it does not run the destructor of the folder that the
  // parent still uses.
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(AskDuringDetection(root.GetPath().c_str()));
  int status = 0;
  // Waits for the child before the folder is removed.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (testing::ExitedWithCode(NO_ROOT_OF_ITS_OWN)(status))
    GTEST_SKIP() << "This system lets no process change its root.";
  EXPECT_PRED1(testing::ExitedWithCode(BOTH_GOT_LINUX), status);
}

TEST(NormalizePath, ResolvesDotsAndSlashesButNeverLeavesTheRoot) {
  // An absolute path replaces the start and a relative one is added to it, so "/x/y" with
  // "../lib/" gives "/x/lib", without the last slash. Going up from the root stays at the root,
  // and with an empty start a relative path stays relative.
  const struct {
    std::string start;
    const char* path;
    const char* result;
  } cases[] = {{"", "/a//b/./c/../d", "/a/b/d"}, {"/x/y", "/a", "/a"}, {"/x/y", "../lib/", "/x/lib"},
               {"/x", "../../a", "/a"},          {"/", "..", "/"},     {"", "a/b", "a/b"}};
  // Bound by value, because NormalizePath writes its result into start and the table is const.
  for (auto [start, path, result] : cases) {
    NormalizePath(start, path);
    EXPECT_EQ(start, result);
  }
}

}  // namespace
}  // namespace Common
