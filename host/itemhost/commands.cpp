#include "host/itemhost/commands.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <utility>

#include "common/format_text.h"
#include "host/file_names.h"
#include "host/item_reading.h"
#include "host/requests.h"
#include "kiv/algorithms/print.h"

namespace Host {
namespace {

namespace Fs = std::filesystem;
using Vosk::Zmk::Item;
using Vosk::Zmk::ItemKey;

constexpr Common::SourceFile SOURCE{"host/itemhost/commands", 0x6c2be90d417a53f8};

/// The path under which a listing from "/" would find the item, so its parents are real folders. A path that leads to a
/// folder, through links or not, becomes that folder's own path, as a user who lists a link to a folder expects. Any
/// other last step stays as it is, a link included. What cannot be followed stays as it is too.
Fs::path Normalize(const Fs::path& path) {
  std::error_code failure;
  const Fs::path absolute = Fs::absolute(path, failure);
  if (failure) {
    // Only a relative path fails, once the working folder is gone; the library would merely call it invalid.
    const Common::String asked = DecodeName(path.native());
    const Common::Error reason{ERROR_FILE_SYSTEM,
                               Common::FormatText(u"Cannot find the working folder, which '{0}' is relative to: {1}.",
                                                  asked, failure.message()),
                               SOURCE.At("Normalize", __LINE__)};
    throw Common::WithCause(
        {ERROR_COMMAND, Common::FormatText(u"'{0}' cannot be found.", asked), SOURCE.At("Normalize", __LINE__)},
        reason);
  }
  const Fs::path name = absolute.filename();
  if (!name.empty() && name != "." && name != ".." && !Fs::is_directory(absolute, failure))
    return Normalize(absolute.parent_path() / "") / name;

  const Fs::path folder = Fs::canonical(absolute, failure);
  return failure ? absolute : folder;
}

/// A key carries the item's type, which a path does not tell. What cannot be examined is asked for as a folder, so that
/// the library has the last word on it.
ItemKey KeyOf(const std::string& argument) {
  if (DecodeName(argument) == LOCAL_ROOT_PATH)
    return {LOCAL_ROOT_PATH, LOCAL_ROOT_TYPE};

  const Fs::path path = argument.empty() ? Fs::path() : Normalize(argument);
  std::error_code failure;
  const Fs::file_status status = Fs::symlink_status(path, failure);
  const char* type = path == "/"                           ? FILE_SYSTEM_ROOT_TYPE
                     : failure || Fs::is_directory(status) ? FOLDER_TYPE
                                                           : FILE_TYPE;
  return {DecodeName(path.native()), type};
}

std::ostream& operator<<(std::ostream& out, const ItemKey& key) {
  return out << key.GetType() << ' ' << EscapeName(key.GetLocalID());
}

std::string FormatTime(std::time_t seconds) {
  std::tm time{};
  char text[sizeof "-2147483648-12-31T23:59:59Z"] = "-";
  if (::gmtime_r(&seconds, &time))
    std::strftime(text, sizeof text, "%FT%TZ", &time);
  return text;
}

/// Makes safe the lines of a printer that writes texts as they are. A name may hold a newline, so a line ends only
/// where the stream is flushed.
class EscapedLines final : public std::stringbuf {
  int sync() override {
    std::string line = str();
    str({});
    if (line.ends_with('\n'))
      line.pop_back();
    if (!line.empty())
      std::cout << EscapeName(Common::MakeUtf16String(line.c_str())) << '\n';
    return 0;
  }
};

void PrintTree(const Kiv::View::Unit& unit, const Common::String& name, bool multiline) {
  EscapedLines lines;
  std::ostream picture(&lines);
  picture.exceptions(std::ios::badbit);
  Kiv::Util::PrintNamedUnit(unit, name, "", "", multiline, picture);
  picture.flush();
}

class ItemTypePrinter final : public Vosk::Zmk::ItemTypeConsumer {
  bool Consume(const std::shared_ptr<Vosk::Zmk::ItemType>& type) override {
    std::cout << '\t' << type->GetId();
    return false;
  }
};

/// Makes the request, prints each ordinary item that it gives, and returns their number.
template <typename Request, typename Print>
std::size_t PrintEach(Request request, Print print) {
  std::size_t count = 0;
  Common::Error itemError;
  Common::ThrowIfFailed(request([&](std::unique_ptr<Item> item) {
    if (IsErrorItem(*item)) {
      itemError = GetItemError(*item);
    } else {
      print(*item);
      ++count;
    }
  }));
  Common::ThrowIfFailed(itemError);
  return count;
}

/// Runs a request about the item, and puts the item's path on a failure unless the file system has put it there.
template <typename Request>
void RunAbout(const ItemKey& key, const char16_t* failure, Common::ErrorLocation site, Request request) {
  try {
    request();
  } catch (const Common::Error& error) {
    if (error.GetCode() == ERROR_AT_PATH)
      throw;
    throw Common::WithCause({ERROR_COMMAND, Common::FormatText(failure, key.GetLocalID()), site}, error);
  }
}

void PrintRow(const Item& item) {
  std::cout << item.GetKey().GetType() << '\t' << GetSize(item) << '\t' << FormatTime(GetModificationTime(item)) << '\t'
            << EscapeName(item.GetName().GetText()) << '\n';
}

void PrintDetails(const Item& item) {
  std::cout << "Key: " << item.GetKey() << '\n';
  std::cout << "URI name: " << EscapeName(item.GetUriName()) << '\n';
  for (const ItemKey& parent : item.GetParents())
    std::cout << "Parent: " << parent << '\n';
  if (const auto attributes = item.GetAttributes())
    PrintTree(*attributes, u"Attributes", /*multiline=*/true);
}

}  // namespace

void PrintAddons(Agent& agent) {
  for (const auto& addon : agent.GetAddons()) {
    std::cout << addon->GetName();
    if (Vosk::Zmk::ItemProvider* provider = agent.GetProvider(*addon)) {
      ItemTypePrinter printer;
      Common::ThrowIfFailed(
          Await([&](Async::ActionHandler& handler) { return provider->GetItemTypes(printer, handler); }));
      std::cout << '\n';
    } else if (const Vosk::Pvx::Protector* protector = agent.GetProtector(*addon)) {
      std::cout << '\t' << Common::Guid::ToString(protector->GetId()) << '\t';
      PrintTree(*protector->GetItemTypePattern(), u"Pattern", /*multiline=*/false);
    }
  }
}

void PrintChildren(Agent& agent, const ListArguments& arguments) {
  Vosk::Zmk::ItemProvider& provider = arguments.path ? agent.GetFileProvider() : agent.GetRootProvider();
  const ItemKey parent = arguments.path ? KeyOf(*arguments.path) : agent.GetRootKey();
  const Options options = arguments.onlyDirs ? MakeOnlyFoldersOptions() : nullptr;
  const auto list = arguments.paged ? ListInPages : List;

  std::size_t count = 0;
  RunAbout(parent, u"'{0}' cannot be listed.", SOURCE.At("PrintChildren", __LINE__), [&] {
    count = PrintEach([&](const ItemCallback& onItem) { return list(provider, parent, options, onItem); }, PrintRow);
  });
  if (count == LISTING_ITEMS)
    std::cerr << "itemhost: the limit of " << LISTING_ITEMS << " items was reached; the folder may hold more.\n";
}

void PrintItem(Agent& agent, const std::string& path) {
  const ItemKey key = KeyOf(path);
  Vosk::Zmk::ItemProvider& provider =
      key.GetType() == LOCAL_ROOT_TYPE ? agent.GetRootProvider() : agent.GetFileProvider();
  RunAbout(key, u"'{0}' cannot be shown.", SOURCE.At("PrintItem", __LINE__), [&] {
    PrintEach([&](const ItemCallback& onItem) { return Resolve(provider, key, onItem); }, PrintDetails);
  });
}

void PrintFailure(const Common::Error& error) {
  const char* lead = "itemhost: ";
  for (Common::Error link = error; link.Failed(); link = link.GetSubError()) {
    std::cerr << std::exchange(lead, "  caused by: ") << EscapeName(link.GetMessage()) << " (error 0x" << std::hex
              << link.GetCode() << std::dec << ")\n";
  }
}

}  // namespace Host
