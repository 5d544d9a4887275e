/*
 * Checks the locks, the event and the thread-local slots with real threads. Where the order of
 * waiters matters, RunUntilBlocked starts them, so that a signal finds them asleep; the lock test
 * lets its threads loose together at a latch instead. Other properties are seen from outside: the
 * allocation balance shows a leftover semaphore, the strict seccomp mode a system call, and the
 * trace events a misuse.
 */
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/event.h"
#include "common/mutex.h"
#include "common/recursive_lock.h"
#include "common/scoped_lock.h"
#include "common/tls.h"
#include "tests/support/allocations.h"
#include "tests/support/trace_log.h"

namespace Common {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the call on a new thread, and returns once the kernel has put that thread to sleep.
template <typename Call>
auto RunUntilBlocked(Call call) {
  // The new thread refers to this local variable, which is sound because the loop below cannot end
  // before the id has been stored, and that is the last use.
  std::atomic<pid_t> thread = 0;
  auto result = std::async(std::launch::async, [&thread, call] {
    thread = ::gettid();
    return call();
  });
  // The third field of the stat file is the state, and S means asleep. While the id is still 0
  // there is no such file and the state stays empty. The call has to block, or the loop may wait
  // for an S that does not come.
  for (std::string id, name, state; state != "S"; std::this_thread::yield())
    std::ifstream("/proc/self/task/" + std::to_string(thread) + "/stat") >> id >> name >> state;
  return result;
}

TEST(RecursiveLock, AdmitsOneThreadAtATimeAndLeavesNoSemaphoreBehind) {
  constexpr int THREADS = 4;
  constexpr int ROUNDS = 5000;
  // After Destroy the semaphore comes and goes all the time.
  for (const bool destroyed : {false, true}) {
    const Testing::AllocationCounter allocations;
    int counter = 0;
    {
      RecursiveLock lock;
      if (destroyed)
        lock.Destroy();
      // Holds the threads back until all four are there, so that they really compete for the lock.
      std::latch start(THREADS);
      std::vector<std::jthread> threads;
      for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&] {
          start.arrive_and_wait();
          for (int round = 0; round < ROUNDS; ++round) {
            const ScopedLock outer(lock);
            // The inner pair must not give the lock away. If it did, the plain counter would be
            // raised by two threads at once and could miss the expected 4 * 5000 = 20000.
            lock.Lock();
            lock.Unlock();
            ++counter;
          }
        });
      }
    }
    // The block above has ended, so the threads are joined and the lock is destroyed before the
    // balance is taken.
    EXPECT_EQ(allocations.GetBalance(), 0);
    EXPECT_EQ(counter, THREADS * ROUNDS);
  }
}

TEST(RecursiveLockDeathTest, MakesNoSystemCallWithoutContention) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizers make system calls of their own.";
#endif
  if (::prctl(PR_GET_SECCOMP) != SECCOMP_MODE_DISABLED)
    GTEST_SKIP() << "The strict mode is not to be had inside another sandbox.";
  // The lock is made before the strict mode begins, since making it may need system calls. The end
  // is a bare SYS_exit, because the usual exit functions call exit_group, which that mode forbids.
  const auto lockInStrictMode = [] {
    RecursiveLock lock;
    // From here on, any system call but reading, writing and exiting kills the process.
    if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_STRICT) != 0)
      std::fputs("unavailable", stderr);
    lock.Lock();
    lock.Lock();
    lock.Unlock();
    lock.Unlock();
    ::syscall(SYS_exit, 0);
  };
  // The empty output also rules out "unavailable", which would mean that the strict mode was never
  // on.
  EXPECT_EXIT(lockInStrictMode(), testing::ExitedWithCode(0), testing::IsEmpty());
}

TEST(Mutex, ReportsAnUnlockByAnotherThread) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP() << "The sanitizer reports this misuse itself.";
#endif
  Mutex mutex;
  const ScopedLock outer(mutex);
  const ScopedLock inner(mutex);
  // This thread holds the mutex twice, so the unlock on the other one has to fail with an error
  // code.
  EXPECT_NE(std::async(std::launch::async, [&] { return mutex.Unlock(); }).get(), 0);
  EXPECT_THAT(Testing::TakeAssertions(),
              ElementsAre(HasSubstr("ret == 0 && \"Probably unlock from non-owner thread!\"")));
}

TEST(Event, WithAutomaticResetReleasesOneWaiterASignalInOrder) {
  // The signal set at the start serves one wait and is then used up.
  Event event(/*manualReset=*/false, /*signalled=*/true);
  EXPECT_TRUE(event.Wait(0));
  EXPECT_FALSE(event.Wait(0));

  auto first = RunUntilBlocked([&] { return event.WaitForever(); });
  // The longest wait that still has a limit. If its deadline overflowed, it would end at once
  // instead of sleeping behind the first.
  auto second = RunUntilBlocked([&] { return event.Wait(Event::NO_LIMIT - 1); });
  event.Set();
  EXPECT_TRUE(first.get());
  // A wait of no length merely asks: one signal has released the first waiter and left the second
  // asleep.
  EXPECT_EQ(second.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  event.Set();
  EXPECT_TRUE(second.get());

  // A wait that has run out takes no later signal.
  EXPECT_FALSE(event.Wait(1));
  event.Set();
  EXPECT_TRUE(event.Wait(0));
}

TEST(Event, DoesNotGiveUpBeforeItsTime) {
  constexpr std::uint32_t MILLISECONDS = 50;
  Event event(/*manualReset=*/false, /*signalled=*/false);
  // Taken before the wait begins, so that the span covers the whole of it.
  const auto start = std::chrono::system_clock::now();
  EXPECT_FALSE(event.Wait(MILLISECONDS));
  EXPECT_GE(std::chrono::system_clock::now() - start, std::chrono::milliseconds(MILLISECONDS));
}

TEST(Event, WithManualResetReleasesEverybodyForGood) {
  Event event(/*manualReset=*/true, /*signalled=*/false);
  auto first = RunUntilBlocked([&] { return event.WaitForever(); });
  auto second = RunUntilBlocked([&] { return event.WaitForever(); });
  event.Set();
  // One signal lets both sleepers go, and the later waits do not use it up.
  EXPECT_TRUE(first.get() && second.get() && event.Wait(0) && event.Wait(0));
}

TEST(Tls, KeepsAValueForEachThread) {
  // The function runs at the end of a thread that has set a value, and gets that value.
  const Tls tls([](void* value) { ++*static_cast<int*>(value); });
  int own = 0;
  int others = 0;
  ASSERT_TRUE(Tls::Set(tls.GetSlot(), &own));
  // Joined at once, so the thread has ended and its value has been counted before the checks
  // below.
  std::jthread([&] {
    EXPECT_EQ(Tls::Get(tls.GetSlot()), nullptr);
    Tls::Set(tls.GetSlot(), &others);
  }).join();
  EXPECT_EQ(Tls::Get(tls.GetSlot()), &own);
  EXPECT_EQ(others, 1);
}

TEST(Tls, ReportsAnInvalidSlot) {
  EXPECT_EQ(Tls::Get(Tls::OUT_OF_INDEXES), nullptr);
  EXPECT_FALSE(Tls::Set(Tls::OUT_OF_INDEXES, nullptr));
  EXPECT_FALSE(Tls::Free(Tls::OUT_OF_INDEXES));
  const auto report = HasSubstr("key != Common::Tls::OUT_OF_INDEXES");
  // Three calls, three reports: each call refuses the slot on its own.
  EXPECT_THAT(Testing::TakeAssertions(), ElementsAre(report, report, report));
}

}  // namespace
}  // namespace Common
