#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <boost/variant/get.hpp>

#include "async/error_codes.h"
#include "async/synchronization_callback.h"
#include "common/numbers.h"
#include "common/safe_assert.h"
#include "common/trace.h"
#include "host/components.h"
#include "host/result_of.h"
#include "host/scoped_async_service.h"
#include "host/thread_environments.h"
#include "items/error_item.h"
#include "items/item_provider_addon.h"
#include "kiv/value_getter.h"
#include "local_files/listing_limits.h"
#include "local_files/local_file_item_provider_addon.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/fake_vfs.h"
#include "tests/support/items.h"
#include "tests/support/units.h"
#include "vfs/error_codes.h"

// The input is what the host's file system answers to one listing, read from the front; past its end every byte is
// zero, so that any input is a whole listing. Numbers are little-endian; a text is a count, then its UTF-16 units.
//
//   request    bit 0 paged; bits 1-2 "OnlyDir": none, true, false, a text; bits 3-4 which of the folders in
//              `ReadRequest`; bit 5 its listing starts on the first entry; bit 6 it opens none; bit 7 the consumer
//              stops, after one item more than the next byte says
//   failures   a mask over FOLDER_CALLS, then an error for each bit that is set
//   positions  up to the end, each a shape. With 7 in its low three bits the position has no entry. Otherwise bit 3
//              gives the native path "/", bit 4 no listing, bit 5 one that starts on its first entry, bit 6 one entry
//              in it, and bit 7 failures; then a kind, as an index into KINDS or after that a number; a name; a count
//              of properties, each an index into PROPERTY_NAMES or after that a text, and a value; the failures, over
//              ENTRY_CALLS. Last, how often the position repeats.

namespace {

namespace Files = FileManagement::Addon;
using PvxFileItemProvider::ITEMS_PER_PAGE;
using PvxFileItemProvider::MAX_LISTED_ITEMS;
using Testing::FakeEntry;
using Testing::Require;
using Testing::VfsCall;
using Vosk::Zmk::Item;
using Vosk::Zmk::ItemKey;
using Options = Vosk::Zmk::ItemProvider::Options;
using Items = std::vector<std::unique_ptr<Item>>;

constexpr char FILES_ROOT[] = "hxq::file::files_root";
constexpr char FILE_SYS_ROOT[] = "hxq::file::file_sys_root";
constexpr char DIR[] = "hxq::file::dir";
constexpr char FILE[] = "hxq::file::file";

constexpr std::uint32_t KINDS[] = {0,   1,   5,   127,        128,        129,        130,       131,
                                   132, 133, 134, 137,        138,        139,        149,       150,
                                   151, 255, 256, 0x7FFFFFFF, 0x80000000, 0x80000082, 0xFFFFFFFF};

/// The library reads a kind as a signed number, so those from here on are files.
constexpr std::uint32_t FIRST_NEGATIVE_KIND = 0x80000000;

/// Those that the library reads, one that differs in case only, and the empty one.
const std::string PROPERTY_NAMES[] = {Files::PROPERTY_MODIFICATION_TIME, Files::PROPERTY_SIZE,
                                      Files::PROPERTY_VOLUME_LABEL, "size", ""};

constexpr VfsCall ENTRY_CALLS[] = {VfsCall::PATH,       VfsCall::NAME,    VfsCall::NATIVE_PATH, VfsCall::KIND,
                                   VfsCall::PROPERTIES, VfsCall::LISTING, VfsCall::PARENT,      VfsCall::MOVE_TO};

/// The listing is the folder's; the others are the file system's.
constexpr VfsCall FOLDER_CALLS[] = {VfsCall::CONNECT, VfsCall::OPEN_VFS, VfsCall::DECORATE, VfsCall::LISTING};

/// Enough to pass the limit, and few enough to stay quick.
constexpr std::size_t MAX_POSITIONS = MAX_LISTED_ITEMS + 2 * ITEMS_PER_PAGE;

/// A position repeats once to three times, or from this byte on in long runs. These halve from the one of the first
/// byte, which passes the limit, to that of 0xFF, which fills two pages: the mutator likes 0xFF, and it is cheap.
constexpr std::uint8_t FIRST_LONG_RUN = 0xF8;
constexpr std::size_t SHORTEST_LONG_RUN = 3 * ITEMS_PER_PAGE / 2;

/// Every page up to the limit, the empty one after it, and one to spare.
constexpr std::size_t MAX_PAGES = MAX_LISTED_ITEMS / ITEMS_PER_PAGE + 2;

using Failures = std::vector<std::pair<VfsCall, Common::Error>>;

class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

  bool AtEnd() const { return bytes_.empty(); }

  std::uint8_t Byte() {
    if (bytes_.empty())
      return 0;
    const std::uint8_t byte = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return byte;
  }

  /// Little-endian.
  template <typename Unsigned>
  Unsigned Number() {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
      value = static_cast<Unsigned>(value | static_cast<Unsigned>(Byte()) << (8 * i));
    return value;
  }

  /// Up to 31 UTF-16 units of any value.
  Common::String Text() {
    Common::String text(Byte() % 32, u'\0');
    for (char16_t& unit : text)
      unit = Number<char16_t>();
    return text;
  }

  /// A medium that is not ready, alone or as the cause, or any code; 0 stands for a call that succeeds after all.
  Common::Error Failure() {
    const std::uint8_t byte = Byte();
    switch (byte % 4) {
      case 0:
        return Testing::MakeError(Files::ERROR_MEDIUM_NOT_READY);
      case 1:
        return Common::WithCause(Testing::MakeError(byte), Testing::MakeError(Files::ERROR_MEDIUM_NOT_READY));
      case 2:
        return Testing::MakeError(byte / 4);
      default:
        return Testing::MakeError(Number<std::uint32_t>());
    }
  }

  Files::VfsPropertyValue Value() {
    switch (Byte() % 6) {
      case 0:
        return Text();
      case 1:
        return Number<std::uint64_t>();
      case 2:
        return Number<std::uint32_t>();
      case 3:
        return static_cast<std::int64_t>(Number<std::uint64_t>());
      case 4:
        return static_cast<std::int32_t>(Number<std::uint32_t>());
      default:
        return Byte() % 2 == 1;
    }
  }

  template <std::size_t COUNT>
  Failures FailuresOf(const VfsCall (&calls)[COUNT]) {
    Failures failures;
    const std::uint8_t mask = Byte();
    for (std::size_t i = 0; i < COUNT; ++i) {
      if ((mask >> i & 1) != 0)
        failures.emplace_back(calls[i], Failure());
    }
    return failures;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

/// Runs works on the calling thread, in order, when asked. It is the host's service for as long as it lives.
class QueuedService final : public Async::Service {
 public:
  void RunAll() {
    while (!queue_.empty()) {
      const std::shared_ptr<Queued> queued = std::move(queue_.front());
      queue_.pop_front();
      const Common::Error result = Host::ResultOf([&] { return queued->work->Execute(); });
      queued->work.reset();
      queued->handler.Completed(result);
    }
  }

  std::shared_ptr<Async::Job> Execute(Async::Work& work, Async::ActionHandler& handler) override {
    return ExecuteShared(std::shared_ptr<Async::Work>(std::shared_ptr<void>(), &work), handler);
  }

  using Service::ExecuteShared;
  std::shared_ptr<Async::Job> ExecuteShared(const std::shared_ptr<Async::Work>& work,
                                            Async::ActionHandler& handler) override {
    return queue_.emplace_back(std::make_shared<Queued>(work, handler));
  }

  Async::ThreadEnvironmentProvider* GetThreadEnvironmentProvider() override { return &environments_; }
  Async::SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() override { return &callbacks_; }
  Async::MetronomeSource* GetMetronomeSource() override { return nullptr; }

 private:
  struct Queued final : Async::Job {
    Queued(std::shared_ptr<Async::Work> queuedWork, Async::ActionHandler& queuedHandler)
        : work(std::move(queuedWork)), handler(queuedHandler) {}

    Async::EntityDescription Describe() const override { return {{}, u"queued work"}; }
    std::uint64_t GetId() const override { return 0; }

    void Cancel() override {
      if (work)
        work->Cancel();
    }

    std::shared_ptr<Async::Work> work;
    Async::ActionHandler& handler;
  };

  std::list<std::shared_ptr<Queued>> queue_;
  Host::ThreadEnvironments environments_;
  Async::TlsSynchronizationCallbackStorage callbacks_;
  const Host::ScopedAsyncService scope_{this};
};

class CountingHandler final : public Async::ActionHandler {
 public:
  void Completed(const Common::Error& error) override {
    ++completions;
    result = error;
  }

  int completions = 0;
  Common::Error result;
};

/// Sends the assertion reports to the trace alone, and counts them there.
class AssertionCounter final : public Common::TraceLogic {
 public:
  AssertionCounter() {
    ::setenv("ZENTRIX_SAFE_ASSERT", "event", /*overwrite=*/1);
    Common::InstallTraceLogic(this);
  }

  ~AssertionCounter() override { Common::RemoveTraceLogic(this); }

  using TraceLogic::Trace;
  using TraceLogic::TraceError;
  using TraceLogic::TraceEx;

  void Trace(void*, int level, std::uint32_t facility, std::uint32_t number, const char16_t*) override {
    if (level == Common::ASSERTION_TRACE_LEVEL && facility == Common::ASSERTION_TRACE_FACILITY &&
        number == Common::ASSERTION_TRACE_NUMBER)
      ++count;
  }

  void TraceEx(void* context, int level, std::uint32_t facility, std::uint32_t number, const char16_t* text,
               std::uint64_t, std::uint32_t) override {
    Trace(context, level, facility, number, text);
  }

  void TraceError(void*, int, const Common::Error&) override {}
  bool WantsAllLevels() const override { return false; }

  std::size_t count = 0;
};

/// An entry as the input made it, and what the library must make of it.
struct Written {
  bool Fails(VfsCall call) const {
    return std::any_of(failures.begin(), failures.end(),
                       [call](const auto& failure) { return failure.first == call && failure.second.Failed(); });
  }

  /// Whether a call fails whose failure fails the item.
  bool CannotBeRead() const {
    return Fails(VfsCall::PATH) || Fails(VfsCall::NAME) || Fails(VfsCall::NATIVE_PATH) || Fails(VfsCall::KIND) ||
           Fails(VfsCall::MOVE_TO);
  }

  bool IsRemovableVolume() const { return entry->kind == Files::ENTRY_KIND_REMOVABLE_VOLUME; }

  /// A removable volume opens its listing to see whether its medium is ready.
  bool MayFail() const {
    return CannotBeRead() || (IsRemovableVolume() && (Fails(VfsCall::LISTING) || !entry->hasListing));
  }

  /// The value if the property has the type that is read, else zero or empty.
  template <typename T>
  T Property(const std::string& name) const {
    const auto found = entry->properties.find(name);
    const bool readable = !Fails(VfsCall::PROPERTIES) && found != entry->properties.end();
    const T* value = readable ? boost::get<T>(&found->second) : nullptr;
    return value ? *value : T();
  }

  bool IsPlainFile() const { return !Fails(VfsCall::KIND) && entry->kind == Files::ENTRY_KIND_FILE; }

  bool IsFileSystemRoot() const {
    return entry->nativePath == u"/" ||
           (entry->kind >= Files::ENTRY_KIND_FIRST_VOLUME && entry->kind <= Files::ENTRY_KIND_LAST_VOLUME);
  }

  bool IsFolder() const { return entry->kind >= Files::ENTRY_KIND_FOLDER && entry->kind < FIRST_NEGATIVE_KIND; }

  /// A folder of a kind that the library does not know is reported, and taken for a plain one.
  bool IsReported() const {
    const std::uint32_t known[] = {Files::ENTRY_KIND_FOLDER, Files::ENTRY_KIND_LOCAL_ROOT,
                                   Files::ENTRY_KIND_SPECIAL_FOLDER};
    return IsFolder() && !IsFileSystemRoot() &&
           std::find(std::begin(known), std::end(known), entry->kind) == std::end(known);
  }

  std::string TypeCalledFor() const {
    if (IsFileSystemRoot())
      return FILE_SYS_ROOT;
    if (!IsFolder())
      return FILE;
    return entry->kind == Files::ENTRY_KIND_LOCAL_ROOT ? FILES_ROOT : DIR;
  }

  std::shared_ptr<FakeEntry> entry;
  Failures failures;
};

/// A folder, the request that lists it, and what that must give.
struct Listing {
  bool paged = false;
  Options options;
  ItemKey parentKey;
  std::size_t stopAt = std::numeric_limits<std::size_t>::max();

  std::list<Written> entries;
  std::vector<const Written*> positions;  ///< Null for a position without an entry.
  bool skipsFiles = false;
  bool skipsFirst = false;    ///< A listing that starts on its first entry loses it to the first step.
  bool vfsRefuses = false;    ///< The request fails before it starts.
  bool folderFails = false;   ///< An error item is due, whatever the entries.
  int decorationsThrown = 0;  ///< Each fails the work that meets it.
};

/// The entries of "/data" or of the local root, and a request for one of them or for a folder that is not there.
void ReadRequest(Script& script, Testing::FakeVfs& vfs, Listing& listing) {
  const std::uint8_t request = script.Byte();
  listing.paged = (request & 0x01) != 0;
  const auto onlyDir = [&](const Testing::Tree& value) {
    listing.options = Testing::Composite({{"OnlyDir", value}}).Copy();
  };
  switch (request >> 1 & 3) {
    case 1:
      onlyDir(true);
      listing.skipsFiles = true;
      break;
    case 2:
      onlyDir(false);
      break;
    case 3:
      onlyDir(u"true");
      listing.folderFails = true;
      break;
    default:
      break;
  }
  const struct {
    ItemKey key;
    const char16_t* folder;
    std::uint32_t kind;
    bool found;
  } aims[] = {{{u"/data", DIR}, u"/data", Files::ENTRY_KIND_FOLDER, true},
              {{u"anything", FILES_ROOT}, u"oxmu:/local", Files::ENTRY_KIND_LOCAL_ROOT, true},
              {{u"/gone", DIR}, u"/data", Files::ENTRY_KIND_FOLDER, false},
              {{u"/data", FILE_SYS_ROOT}, u"/data", Files::ENTRY_KIND_FOLDER, true}};
  const auto& aim = aims[request >> 3 & 3];
  listing.parentKey = aim.key;
  FakeEntry& folder = vfs.Add(aim.folder, aim.kind);
  folder.listingStartsOnFirst = listing.skipsFirst = (request & 0x20) != 0;
  folder.hasListing = (request & 0x40) == 0;
  listing.folderFails |= !aim.found || !folder.hasListing;
  if ((request & 0x80) != 0)
    listing.stopAt = 1 + script.Byte();

  for (const auto& [call, error] : script.FailuresOf(FOLDER_CALLS)) {
    if (call == VfsCall::LISTING) {
      folder.Fail(call, error);
      listing.folderFails |= error.Failed();
    } else if (call == VfsCall::DECORATE) {
      vfs.On(call, [error = error, &listing] {
        listing.decorationsThrown += error.Failed() ? 1 : 0;
        return error;
      });
    } else {
      vfs.Fail(call, error);
      listing.vfsRefuses |= error.Failed();
    }
  }

  while (!script.AtEnd() && listing.positions.size() < MAX_POSITIONS) {
    const std::uint8_t shape = script.Byte();
    const Written* written = nullptr;
    if (shape % 8 != 7) {
      const Common::String path =
          u"/data/" + Common::NumberToString(static_cast<std::uint32_t>(listing.entries.size()));
      const std::uint8_t kindByte = script.Byte();
      FakeEntry& entry =
          vfs.Add(path, kindByte < std::size(KINDS) ? KINDS[kindByte] : script.Number<std::uint32_t>(), &folder);
      std::shared_ptr<FakeEntry> shared = std::move(folder.children.back());
      folder.children.pop_back();  // It takes its positions below.
      entry.name = script.Text();
      if ((shape & 0x08) != 0)
        entry.nativePath = u"/";
      entry.hasListing = (shape & 0x10) == 0;
      entry.listingStartsOnFirst = (shape & 0x20) != 0;
      if ((shape & 0x40) != 0)
        vfs.Add(path + u"/medium", Files::ENTRY_KIND_FILE, &entry);
      for (int count = script.Byte() % 4; count > 0; --count) {
        const std::uint8_t name = script.Byte();
        entry.properties[name < std::size(PROPERTY_NAMES) ? PROPERTY_NAMES[name]
                                                          : Common::MakeUtf8String(script.Text().c_str())] =
            script.Value();
      }
      Failures failures = (shape & 0x80) == 0 ? Failures() : script.FailuresOf(ENTRY_CALLS);
      for (const auto& [call, error] : failures)
        entry.Fail(call, error);
      written = &listing.entries.emplace_back(Written{std::move(shared), std::move(failures)});
    }
    const std::uint8_t times = script.Byte();
    const std::size_t count = times < FIRST_LONG_RUN ? 1 + times % 3 : SHORTEST_LONG_RUN << (UINT8_MAX - times);
    for (std::size_t i = 0; i < count && listing.positions.size() < MAX_POSITIONS; ++i) {
      listing.positions.push_back(written);
      folder.children.push_back(written ? written->entry : nullptr);
    }
  }
}

struct Answer {
  Common::Error result;
  bool early = false;  ///< Completed within the call.
  bool idle = false;   ///< Completed only by a cancel.
};

/// Starts a request and runs it to its end, or cancels it when nothing is left to run.
template <typename Start>
Answer Run(QueuedService& service, Start start) {
  CountingHandler handler;
  const std::shared_ptr<Async::Job> job = start(handler);
  Answer answer;
  answer.early = handler.completions != 0;
  Require(!answer.early || !job, "a request that has answered at once gives no job");
  service.RunAll();
  if (handler.completions == 0 && job) {
    answer.idle = true;
    job->Cancel();
  }
  Require(handler.completions == 1, "the handler is completed exactly once");
  answer.result = handler.result;
  Require(!answer.idle || answer.result.GetCode() == Async::ERROR_CANCELLED, "a cancel ends what waits");
  return answer;
}

/// Whether every item came. A failure that cannot be told, or a consumer that stops, leaves that open.
bool RunPlain(QueuedService& service, Vosk::Zmk::ItemProvider& provider, Listing& listing, Items& items) {
  Testing::ItemCollector collector(listing.stopAt);
  const Answer answer = Run(service, [&](auto& handler) {
    return provider.GetChildren(listing.parentKey, listing.options, collector, handler);
  });
  items = std::move(collector.items);
  Require(!listing.vfsRefuses || items.empty(), "a listing that cannot start delivers nothing");
  Require(!answer.idle, "a listing comes to its end");
  Require(answer.early == listing.vfsRefuses, "a listing answers at once when its file system cannot be opened");
  Require(answer.result.Failed() == (listing.vfsRefuses || listing.decorationsThrown != 0),
          "a listing fails only when it cannot start or cannot tell its failure");
  return !answer.result.Failed() && items.size() < listing.stopAt;
}

bool RunPaged(QueuedService& service, Vosk::Zmk::ItemProvider& provider, Listing& listing, Items& items) {
  Testing::ItemCollector collector(listing.stopAt);
  std::unique_ptr<Vosk::Zmk::ItemUpdateSubscription> subscription;
  const Answer first = Run(service, [&](auto& handler) {
    return provider.GetChildrenWithSubscription(listing.parentKey, listing.options, collector, subscription, handler);
  });
  Require(!first.idle, "the first page comes to its end");
  Require(first.early == listing.vfsRefuses, "a listing answers at once when its file system cannot be opened");
  Require(!subscription == listing.vfsRefuses, "a listing that cannot start leaves the subscription alone");
  Require(first.result.Failed() == (listing.vfsRefuses || listing.decorationsThrown != 0),
          "a page fails only when the listing cannot start or cannot tell its failure");
  Require(collector.items.size() <= ITEMS_PER_PAGE, "a page holds no more than its size");
  Require(!listing.vfsRefuses || collector.items.empty(), "a listing that cannot start delivers nothing");

  bool idle = false;
  for (std::size_t page = 0; subscription && !idle && page < MAX_PAGES; ++page) {
    const std::size_t before = collector.items.size();
    const int thrownBefore = listing.decorationsThrown;
    const Answer next = Run(service, [&](auto& handler) { return subscription->GetUpdates(collector, handler); });
    idle = next.idle;
    Require(!next.early, "a later page runs on the service");
    Require(collector.items.size() - before <= (idle ? 0 : ITEMS_PER_PAGE), "a page holds no more than its size");
    Require(idle || next.result.Failed() == (listing.decorationsThrown != thrownBefore),
            "a later page fails only when it cannot tell a failure");
  }
  Require(idle || listing.vfsRefuses || listing.decorationsThrown != 0, "the pages come to an end");
  items = std::move(collector.items);
  return idle && listing.decorationsThrown == 0;
}

const Kiv::View::Unit* Attribute(const Item& item, const std::string& name) {
  const Kiv::View::Property* property = Kiv::Util::FindConstProperty(*item.GetAttributes(), Kiv::Name(name));
  return property ? &property->GetUnit() : nullptr;
}

template <typename T>
bool HasAttribute(const Item& item, const std::string& name, const T& value) {
  const Kiv::View::Unit* unit = Attribute(item, name);
  return unit && Kiv::Util::GetValue<T>(*unit) == value;
}

void CheckItem(const Item& item, const Written& written, const ItemKey& parentKey) {
  const FakeEntry& entry = *written.entry;
  Require(item.GetKey().GetLocalID() == entry.path, "the items follow the entries, and none is lost or added");
  Require(!written.CannotBeRead(), "an entry that cannot be read gives no item");
  Require(item.GetKey().GetType() == written.TypeCalledFor(), "the key has the type that the kind calls for");
  Require(item.GetName().GetText() == entry.name, "the item has the entry's name");
  Require(item.GetParents() == std::vector<ItemKey>{parentKey}, "the listed folder is the parent");
  const Common::String uriName = item.GetUriName();
  Require(std::all_of(uriName.begin(), uriName.end(), [](char16_t unit) { return unit < 0x80; }),
          "the URI name is escaped to ASCII");

  Require(HasAttribute<long long>(item, "ModificationTime",
                                  written.Property<std::int64_t>(Files::PROPERTY_MODIFICATION_TIME)) &&
              HasAttribute<unsigned long long>(item, "Size", written.Property<std::uint64_t>(Files::PROPERTY_SIZE)) &&
              HasAttribute(item, "FileType", entry.kind) && HasAttribute(item, "NativePath", entry.nativePath),
          "the attributes are those of the entry");
  const Common::String label = written.Property<Common::String>(Files::PROPERTY_VOLUME_LABEL);
  Require(label.empty() ? !Attribute(item, "VolumeLabel") : HasAttribute(item, "VolumeLabel", label),
          "a volume label is there when it is not empty");
  // The medium of a volume is ready when its listing opens and holds an entry.
  Require(written.IsRemovableVolume()
              ? HasAttribute(item, "MediaIsReady", !written.Fails(VfsCall::LISTING) && !entry.children.empty())
              : !Attribute(item, "MediaIsReady"),
          "a removable volume tells whether its medium is ready");
}

void CheckItems(const Listing& listing, const Items& items, bool complete, std::size_t reports) {
  Require(items.size() <= MAX_LISTED_ITEMS, "a listing stops at its limit");
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    Require(items[i]->GetKey().GetType() != Vosk::Pvx::ERROR_ITEM_TYPE, "an error item is the last");

  std::vector<const Written*> due;
  for (std::size_t i = listing.skipsFirst ? 1 : 0; i < listing.positions.size(); ++i) {
    const Written* written = listing.positions[i];
    if (written && !(listing.skipsFiles && written->IsPlainFile()))
      due.push_back(written);
  }
  const bool failed = !items.empty() && items.back()->GetKey().GetType() == Vosk::Pvx::ERROR_ITEM_TYPE;
  const std::size_t listed = items.size() - (failed ? 1 : 0);
  Require(listed <= due.size(), "no item is made up");

  std::size_t reported = 0;
  for (std::size_t i = 0; i < listed; ++i) {
    CheckItem(*items[i], *due[i], listing.parentKey);
    reported += due[i]->IsReported() ? 1 : 0;
  }
  // Besides the items, only the entry that ended the listing can have been reported.
  const bool ended = failed || listing.decorationsThrown != 0;
  Require(reports >= reported && reports <= reported + (ended ? 1 : 0), "only a kind that is not known is reported");

  if (failed) {
    const Item& last = *items.back();
    Require(listing.folderFails || std::any_of(listing.entries.begin(), listing.entries.end(),
                                               [](const Written& written) { return written.MayFail(); }),
            "an error item has a cause");
    Require(last.GetParents() == std::vector<ItemKey>{listing.parentKey}, "an error item belongs to the folder");
    const Kiv::View::Unit* info = Attribute(last, Vosk::Pvx::ERROR_ITEM_INFO);
    Require(info && Kiv::Util::GetValue<Common::Error>(*info).GetCode() == Testing::ERROR_FAKE_AT_PATH,
            "an error item carries the failure as the file system tells it");
  } else if (complete) {
    Require(!listing.folderFails, "a folder that cannot be read ends in an error item");
    Require(listed == std::min<std::size_t>(due.size(), MAX_LISTED_ITEMS), "no entry is lost without an error item");
  }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AssertionCounter assertions;
  QueuedService service;
  const auto vfs = std::make_shared<Testing::FakeVfs>();
  Listing listing;
  Script script(data, size);
  ReadRequest(script, *vfs, listing);

  Host::Components components(vfs);
  const std::unique_ptr<Core::Addon> addon = PvxFileItemProvider::MakeLocalFileItemProviderAddon("Files", 1);
  Vosk::Zmk::ItemProvider* provider = nullptr;
  Require(!Common::CastTo<Vosk::Zmk::ItemProviderAddOn>(*addon)->GetProvider(components, provider).Failed(),
          "the provider is there");

  const std::size_t reportsBefore = assertions.count;
  Items items;
  const bool complete =
      listing.paged ? RunPaged(service, *provider, listing, items) : RunPlain(service, *provider, listing, items);
  CheckItems(listing, items, complete, assertions.count - reportsBefore);
  return 0;
}
