#include "common/error_bytes.h"

#include <bit>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/error_info.h"
#include "common/mutex.h"
#include "common/scoped_lock.h"
#include "common/split.h"
#include "common/unaligned.h"

namespace Common {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are written and read as they lie in memory");

constexpr std::uint8_t VERSION = 1;
constexpr char END_OF_RECORD = '\0';
constexpr char NAME_SEPARATOR = ',';

enum class Tag : char { NARROW = 'A', WIDE = 'W', NUMBER = 'N' };

constexpr std::string_view FILE_ARGUMENT = "$file";
constexpr std::string_view FUNCTION_ARGUMENT = "$func";
constexpr std::string_view LINE_ARGUMENT = "$line";

template <typename T>
bool AppendValue(Buffer& buffer, const T& value) {
  return buffer.Append(&value, sizeof value);
}

bool AppendText(Buffer& buffer, std::string_view text) {
  return buffer.Append(text.data(), text.size()) && buffer.Append(nullptr, 1);
}

bool AppendWideText(Buffer& buffer, const String& text) {
  return buffer.Append(text.c_str(), (text.size() + 1) * sizeof(char16_t));
}

// Writing.

bool WriteText(Buffer& buffer, std::string_view name, Tag tag, std::string_view text) {
  return AppendText(buffer, name) && AppendValue(buffer, tag) && AppendText(buffer, text);
}

bool WriteNumber(Buffer& buffer, std::string_view name, std::uint64_t number) {
  return AppendText(buffer, name) && AppendValue(buffer, Tag::NUMBER) && AppendValue(buffer, number);
}

bool WriteArgument(Buffer& buffer, const ErrorInfo* info, const std::string& name) {
  if (const char* text = info->kind->GetStringArgument(info, name.c_str()))
    return WriteText(buffer, name, Tag::NARROW, text);
  if (const char16_t* text = info->kind->GetWideStringArgument(info, name.c_str()))
    return WriteText(buffer, name, Tag::WIDE, MakeUtf8String(text));
  return WriteNumber(buffer, name, info->kind->GetNumberArgument(info, name.c_str()));
}

bool WriteRecord(Buffer& buffer, const ErrorInfo* info) {
  const ErrorLocation& site = info->location;
  String message;
  info->kind->GetMessage(message, info);
  if (!AppendValue(buffer, info->code) || !AppendValue(buffer, site.LineTag) ||
      !AppendText(buffer, MakeUtf8String(message.c_str())))
    return false;

  const char* list = info->kind->GetArgumentNames(info);
  for (std::string_view names = list ? list : ""; !names.empty();) {
    const std::string name(TakeUntil(names, NAME_SEPARATOR));
    if (!name.empty() && !WriteArgument(buffer, info, name))
      return false;
  }

  return (!site.file || WriteText(buffer, FILE_ARGUMENT, Tag::NARROW, site.file)) &&
         (!site.function || WriteText(buffer, FUNCTION_ARGUMENT, Tag::NARROW, site.function)) &&
         (site.line == 0 || WriteNumber(buffer, LINE_ARGUMENT, site.line)) && AppendValue(buffer, END_OF_RECORD);
}

// The kind of record that reading builds. After the fixed fields come the position of the list of names, the position
// of each value in the order of that list, the message, the list, and the values, each a tag and its payload.

using Position = std::uint32_t;
constexpr std::size_t NAMES_SLOT = 0;
constexpr std::size_t FIRST_VALUE_SLOT = 1;

constexpr std::size_t SlotOffset(std::size_t slot) { return sizeof(TextErrorInfo) + slot * sizeof(Position); }

const char* FollowSlot(const ErrorInfo* info, std::size_t slot) {
  const char* block = reinterpret_cast<const char*>(info);
  return block + ReadUnaligned<Position>(block + SlotOffset(slot));
}

/// The payload of the first argument of that name; null when there is none or it has another tag.
const char* FindStoredArgument(const ErrorInfo* info, std::string_view name, Tag tag) {
  std::string_view names = FollowSlot(info, NAMES_SLOT);
  for (std::size_t slot = FIRST_VALUE_SLOT; !names.empty(); ++slot) {
    if (TakeUntil(names, NAME_SEPARATOR) == name) {
      const char* value = FollowSlot(info, slot);
      return static_cast<Tag>(*value) == tag ? value + sizeof tag : nullptr;
    }
  }
  return nullptr;
}

constexpr ErrorInfoOps STORED_ARGUMENTS_KIND = [] {
  ErrorInfoOps kind = Detail::WIDE_TEXT_KIND;
  kind.GetNumberArgument = [](const ErrorInfo* info, const char* name) -> std::uint64_t {
    const char* payload = FindStoredArgument(info, name, Tag::NUMBER);
    return payload ? ReadUnaligned<std::uint64_t>(payload) : 0;
  };
  kind.GetStringArgument = [](const ErrorInfo* info, const char* name) {
    return FindStoredArgument(info, name, Tag::NARROW);
  };
  kind.GetWideStringArgument = [](const ErrorInfo* info, const char* name) {
    return reinterpret_cast<const char16_t*>(FindStoredArgument(info, name, Tag::WIDE));
  };
  kind.GetArgumentNames = [](const ErrorInfo* info) { return FollowSlot(info, NAMES_SLOT); };
  return kind;
}();

// Reading.

/// Every operation returns false for damage instead of running past the end.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* bytes, std::size_t size) : rest_(reinterpret_cast<const char*>(bytes), size) {}

  template <typename T>
  bool ReadValue(T& value) {
    if (rest_.size() < sizeof value)
      return false;
    value = ReadUnaligned<T>(rest_.data());
    rest_.remove_prefix(sizeof value);
    return true;
  }

  /// The NUL follows the view in the bytes.
  bool ReadText(std::string_view& text) {
    if (rest_.find('\0') == std::string_view::npos)
      return false;
    text = TakeUntil(rest_, '\0');
    return true;
  }

  bool ReadWideText(String& text) {
    std::string_view utf8;
    return ReadText(utf8) && Utf8ToUtf16(text, utf8.data(), utf8.size());
  }

 private:
  std::string_view rest_;
};

struct Argument {
  std::string_view name;
  Tag tag{};
  std::string_view narrow;
  String wide;
  std::uint64_t number = 0;
};

struct ParsedRecord {
  ErrorCode code = 0;
  ErrorLocation site;  ///< Its texts point into the bytes.
  String message;
  std::vector<Argument> arguments;
};

bool ReadTaggedValue(ByteReader& reader, Argument& argument) {
  if (!reader.ReadValue(argument.tag))
    return false;
  switch (argument.tag) {
    case Tag::NARROW:
      return reader.ReadText(argument.narrow);
    case Tag::WIDE:
      return reader.ReadWideText(argument.wide);
    case Tag::NUMBER:
      return reader.ReadValue(argument.number);
  }
  return false;
}

void AddArgument(ParsedRecord& record, Argument argument) {
  if (argument.name == FILE_ARGUMENT && argument.tag == Tag::NARROW)
    record.site.file = argument.narrow.data();
  else if (argument.name == FUNCTION_ARGUMENT && argument.tag == Tag::NARROW)
    record.site.function = argument.narrow.data();
  else if (argument.name == LINE_ARGUMENT && argument.tag == Tag::NUMBER)
    record.site.line = static_cast<std::uint32_t>(argument.number);
  else
    record.arguments.push_back(std::move(argument));
}

std::optional<ParsedRecord> ReadRecord(ByteReader& reader) {
  ParsedRecord record;
  if (!reader.ReadValue(record.code) || record.code == 0 || !reader.ReadValue(record.site.LineTag) ||
      !reader.ReadWideText(record.message))
    return std::nullopt;

  for (std::string_view name; reader.ReadText(name);) {
    if (name.empty())
      return record;
    // With a separator in it, a name would count as two in the list and be looked up past the last slot.
    Argument argument;
    argument.name = name;
    if (name.find(NAME_SEPARATOR) != std::string_view::npos || !ReadTaggedValue(reader, argument))
      break;
    AddArgument(record, std::move(argument));
  }
  return std::nullopt;
}

void PointSlotAtEnd(Buffer& block, std::size_t slot) {
  const auto position = static_cast<Position>(block.GetSize());
  block.WriteAt(SlotOffset(slot), &position, sizeof position);
}

void StoreValue(Buffer& block, std::size_t slot, const Argument& argument) {
  if (argument.tag == Tag::WIDE)
    block.Append(nullptr, (block.GetSize() + sizeof argument.tag) % alignof(char16_t));
  PointSlotAtEnd(block, slot);
  AppendValue(block, argument.tag);
  if (argument.tag == Tag::NARROW)
    AppendText(block, argument.narrow);
  else if (argument.tag == Tag::WIDE)
    AppendWideText(block, argument.wide);
  else
    AppendValue(block, argument.number);
}

/// A new record without a reference; null when it would be too large to address.
ErrorInfo* BuildRecord(const ParsedRecord& record) {
  TextErrorInfo fields;
  fields.code = record.code;
  fields.kind = &STORED_ARGUMENTS_KIND;
  fields.location = record.site;
  fields.location.file = record.site.file ? InternFileName(record.site.file) : nullptr;
  fields.location.function = record.site.function ? InternFileName(record.site.function) : nullptr;
  fields.text = SlotOffset(FIRST_VALUE_SLOT + record.arguments.size());

  DynamicBuffer block;
  block.Append(nullptr, fields.text);
  AppendWideText(block, record.message);

  std::string names;
  for (const Argument& argument : record.arguments)
    names.append(names.empty() ? 0 : 1, NAME_SEPARATOR).append(argument.name);
  PointSlotAtEnd(block, NAMES_SLOT);
  AppendText(block, names);

  for (std::size_t i = 0; i < record.arguments.size(); ++i)
    StoreValue(block, FIRST_VALUE_SLOT + i, record.arguments[i]);

  if (block.GetSize() > std::numeric_limits<Position>::max())
    return nullptr;
  fields.blockSize = static_cast<Position>(block.GetSize());
  return std::construct_at(reinterpret_cast<TextErrorInfo*>(block.Release().release()), fields);
}

}  // namespace

void SerializeErrorChain(Buffer& buffer, const ErrorInfo* first) {
  bool writing = AppendValue(buffer, VERSION);
  for (const ErrorInfo* info = first; info && writing; info = info->cause)
    writing = WriteRecord(buffer, info);
}

std::unique_ptr<std::uint8_t[]> ErrorToBytes(const Error& error, std::uint32_t& size) {
  DynamicBuffer buffer;
  SerializeErrorChain(buffer, error.GetInfo());
  size = static_cast<std::uint32_t>(buffer.GetSize());
  return buffer.Release();
}

Error ErrorFromBytes(const std::uint8_t* bytes, std::uint32_t size) {
  ByteReader reader(bytes, size);
  if (std::uint8_t version = 0; !reader.ReadValue(version) || version != VERSION)
    return Success;

  Error chain;
  ErrorInfo* last = nullptr;
  while (const std::optional<ParsedRecord> record = ReadRecord(reader)) {
    ErrorInfo* info = BuildRecord(*record);
    if (!info)
      break;
    if (last) {
      info->references = 1;
      last->cause = info;
    } else {
      chain = Error(info);
    }
    last = info;
  }
  return chain;
}

const char* InternFileName(const char* name) {
  static constinit Mutex mutex;
  static std::set<std::string, std::less<>> names;

  const ScopedLock lock(mutex);
  auto found = names.find(name);
  if (found == names.end())
    found = names.emplace(name).first;
  return found->c_str();
}

}  // namespace Common
