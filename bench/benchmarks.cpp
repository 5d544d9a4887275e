// Measures the built library in the stand-in host, on real folders, with a consumer that drops each item.

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "async/immediate_result.h"
#include "async/journal.h"
#include "async/scoped_synchronization_callback.h"
#include "async/silent_work_adaptor.h"
#include "bench/ratio_reporter.h"
#include "host/agent.h"
#include "host/async_service.h"
#include "host/file_names.h"
#include "host/item_reading.h"
#include "host/requests.h"
#include "kiv/algorithms/copy.h"
#include "kiv/algorithms/equality.h"
#include "kiv/algorithms/utils.h"
#include "tests/support/temporary_folder.h"

namespace Bench {
namespace {

using Vosk::Zmk::ItemProvider;

constexpr std::size_t HUGE_FOLDER_FILES = 200'000;
constexpr std::size_t SMALL_TREE_UNITS = 1000;
constexpr std::size_t LARGE_TREE_UNITS = 100'000;

constexpr std::size_t WAITS = 20'000;
constexpr std::chrono::microseconds WAIT_HANDLING{10};

constexpr int REPETITIONS = 15;
constexpr double SECONDS_A_REPETITION = 0.08;

void Check(bool holds, const char* what) {
  if (!holds)
    throw std::runtime_error(what);
}

class Folder : public Testing::TemporaryFolder {
 public:
  Folder() : Folder(Host::LISTING_ITEMS) {}

  explicit Folder(std::size_t files) {
    for (std::size_t i = 0; i < files; ++i)
      Write("document-" + std::to_string(i) + ".txt");
  }

  Vosk::Zmk::ItemKey GetKey() const { return {Host::DecodeName(GetPath().native()), Host::FOLDER_TYPE}; }
};

void ReadBare(const Folder& folder) {
  DIR* stream = ::opendir(folder.GetPath().c_str());
  Check(stream, "cannot open the folder");
  while (const dirent* record = ::readdir(stream)) {
    struct stat status;
    Check(::fstatat(::dirfd(stream), record->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0, "cannot examine a file");
  }
  ::closedir(stream);
}

void ListWhole(decltype(&Host::List) list, ItemProvider& provider, const Folder& folder) {
  std::size_t items = 0;
  const bool failed = list(provider, folder.GetKey(), nullptr, [&](auto) { ++items; }).Failed();
  Check(!failed && items == Host::LISTING_ITEMS, "a listing is not complete");
}

void ListAtOnce(ItemProvider& provider, std::span<const Folder> folders) {
  std::vector<std::future<void>> listings;
  for (const Folder& folder : folders)
    listings.push_back(std::async(std::launch::async, [&] { ListWhole(Host::List, provider, folder); }));
  for (auto& listing : listings)
    listing.get();
}

void ListFirstPage(ItemProvider& provider, const Folder& folder) {
  struct Dropper final : Vosk::Zmk::ItemConsumer {
    bool Consume(std::unique_ptr<Vosk::Zmk::Item>) override { return ++items, false; }
    std::size_t items = 0;
  } dropper;
  std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> pages;
  const Common::Error result = Host::Await([&](Async::ActionHandler& handler) {
    return provider.GetChildrenWithSubscription(folder.GetKey(), nullptr, dropper, pages, handler);
  });
  Check(!result.Failed() && dropper.items == Host::PAGE_ITEMS, "a page is not complete");
}

/// An array of records, each a composite of four values.
std::unique_ptr<Kiv::Construction::Unit> MakeTree(std::size_t units) {
  constexpr std::size_t RECORD_UNITS = 5;
  Kiv::Construction::UnitFactory& factory = *Kiv::GetViewUnitFactory();
  auto tree = factory.CreateArray();
  for (std::size_t i = 0; i < units / RECORD_UNITS; ++i) {
    auto record = factory.CreateComposite();
    Kiv::Util::AddProperty(*record, "Name", factory.CreateString(u"a name of some length"), factory);
    Kiv::Util::AddProperty(*record, "Size", factory.CreateQWord(i), factory);
    Kiv::Util::AddProperty(*record, "Ratio", factory.CreateDouble(1), factory);
    Kiv::Util::AddProperty(*record, "Hidden", factory.CreateBoolean(false), factory);
    Kiv::AddUnitToArray(*tree, record);
  }
  return tree;
}

void CopyAndCompare(const Kiv::View::Unit& tree, std::size_t times) {
  for (std::size_t i = 0; i < times; ++i)
    Check(Kiv::Util::AreUnitsEqual(tree, *Kiv::Util::CopyUnit(tree, *Kiv::GetViewUnitFactory())), "a copy differs");
}

void HandleAWait() {
  for (const auto end = std::chrono::steady_clock::now() + WAIT_HANDLING; std::chrono::steady_clock::now() < end;) {
  }
}

/// Has a journal's waits for its result granted one after another, each handler busy for a while. With `fork`, the
/// first handler acts as if it were about to block, so that the gateway's passes go on on the service's one thread.
void WaitForAJournal(bool fork) {
  struct Waiter final : Async::ActionHandler {
    void Completed(const Common::Error& /*result*/) override {
      if (fork && completed == 0)
        Async::GetSynchronizationCallbackStorage()->Notify(nullptr);
      HandleAWait();
      ++completed;
    }
    bool fork = false;
    std::atomic<std::size_t> completed = 0;
  } waiter;
  waiter.fork = fork;

  struct : Async::ActionHandler {
    void Completed(const Common::Error& /*result*/) override {}
  } ignored;

  Async::Journal journal;
  journal.Add(Async::MakeSuccessAction());
  std::vector<std::unique_ptr<Async::Action>> waits;
  std::vector<std::shared_ptr<Async::Job>> jobs;
  for (std::size_t i = 0; i < WAITS; ++i)
    jobs.push_back(waits.emplace_back(journal.WaitResult())->Perform(waiter));

  // The journal runs on the service's thread, so that a fork has no other thread to go to.
  Host::AsyncService service(1);
  auto run = Async::MakeSilentWork([&] { static_cast<void>(journal.Perform(ignored)); });
  const auto job = service.Execute(*run, ignored);
  service.Drain();
  Check(waiter.completed == WAITS, "a wait has not been granted");
}

/// Through time(1), because the peak that the kernel reports for a child of ours would start from our own.
void PrintPeakMemory(const char* label, const Folder& folder) {
  std::fflush(stdout);
  const std::string command = "/usr/bin/time -f 'Peak memory of itemhost list, " + std::string(label) + ": %M KiB' '" +
                              ITEMHOST_PATH + "' list '" + folder.GetPath().native() + "' 2>&1 >/dev/null | tail -n 1";
  Check(std::system(command.c_str()) == 0, "cannot run itemhost");
}

void Measure(const char* name, const std::function<void()>& operation) {
  const auto loop = [operation](benchmark::State& state) {
    while (state.KeepRunning())
      operation();
  };
  benchmark::RegisterBenchmark(name, loop)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(SECONDS_A_REPETITION)
      ->Repetitions(REPETITIONS);
}

void Run() {
  const Folder folders[Host::Agent::THREADS];
  const Folder tinyFolder(Host::PAGE_ITEMS);
  const Folder hugeFolder(HUGE_FOLDER_FILES);
  const auto smallTree = MakeTree(SMALL_TREE_UNITS);
  const auto largeTree = MakeTree(LARGE_TREE_UNITS);
  // Writing the new files back would otherwise go on beside the measuring.
  ::sync();

  Host::Agent agent;
  ItemProvider& provider = agent.GetFileProvider();
  Measure("floor", [&] { ReadBare(folders[0]); });
  Measure("listing", [&] { ListWhole(Host::List, provider, folders[0]); });
  Measure("paged", [&] { ListWhole(Host::ListInPages, provider, folders[0]); });
  Measure("first_page_small", [&] { ListFirstPage(provider, folders[0]); });
  Measure("first_page_large", [&] { ListFirstPage(provider, hugeFolder); });
  Measure("one_listing", [&] { ListAtOnce(provider, std::span(folders).first(1)); });
  Measure("four_listings", [&] { ListAtOnce(provider, folders); });

  // All three copy the same number of units, so their ratios are those of the cost of one. Left to itself, the C
  // library would hand the pages of each large copy back to the kernel and keep those of a small one, so that only the
  // large side paid for page faults. Here both run on a warm heap, and the third shows what fresh pages add.
  ::mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  Measure("copy_small", [&] { CopyAndCompare(*smallTree, LARGE_TREE_UNITS / SMALL_TREE_UNITS); });
  Measure("copy_large", [&] { CopyAndCompare(*largeTree, 1); });
  Measure("copy_large_fresh_pages", [&] {
    ::malloc_trim(0);
    CopyAndCompare(*largeTree, 1);
  });

  Measure("waits_floor", [] {
    for (std::size_t i = 0; i < WAITS; ++i)
      HandleAWait();
  });
  Measure("waits_on_one_thread", [] { WaitForAJournal(false); });
  Measure("waits_after_fork", [] { WaitForAJournal(true); });

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintPeakMemory("100 files", tinyFolder);
  PrintPeakMemory("200,000 files", hugeFolder);
  reporter.PrintRatio("A large copy on fresh pages, to a small one:", "copy_large_fresh_pages", "copy_small");
  reporter.PrintRatio("listing_vs_floor", "listing", "floor");
  reporter.PrintRatio("paged_vs_plain", "paged", "listing");
  reporter.PrintRatio("first_page_large_vs_small", "first_page_large", "first_page_small");
  reporter.PrintRatio("four_listings_vs_one", "four_listings", "one_listing");
  reporter.PrintRatio("copy_large_vs_small", "copy_large", "copy_small");
  reporter.PrintRatio("waits_vs_floor", "waits_on_one_thread", "waits_floor");
  reporter.PrintRatio("waits_after_fork_vs_floor", "waits_after_fork", "waits_floor");
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  // The repetitions take turns, so that a slow spell of the machine falls on both sides of a ratio.
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleaving);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
    return EXIT_FAILURE;

  try {
    Bench::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "benchmarks: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
