#pragma once

/// The record behind a `Common::Error`. Only code that adds a kind of record needs this header.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/error.h"
#include "common/text_bundle.h"

namespace Common {

/// What tells one kind of record from another. The table lives in the module that raised the error.
struct ErrorInfoOps {
  void (*Destroy)(ErrorInfo* info);
  /// A copy with one reference and no cause; null when memory is short.
  ErrorInfo* (*Clone)(const ErrorInfo* info);
  void (*GetMessage)(String& out, const ErrorInfo* info);
  std::uint64_t (*GetNumberArgument)(const ErrorInfo* info, const char* name);
  const char* (*GetStringArgument)(const ErrorInfo* info, const char* name);
  const char16_t* (*GetWideStringArgument)(const ErrorInfo* info, const char* name);
  const char* (*GetArgumentNames)(const ErrorInfo* info);
};

/// The start of a record: one block holding these fields, those of its kind and its copied texts. Nothing in the block
/// points into it, so a copy of its bytes is a record again. Only the count changes while it is shared.
struct ErrorInfo {
  std::uint64_t references = 0;  ///< Accessed atomically.
  ErrorCode code = 0;
  ErrorInfo* cause = nullptr;  ///< Holds one reference.
  const ErrorInfoOps* kind = nullptr;
  ErrorLocation location{};
  std::uint32_t blockSize = 0;
};

/// Zero for no text; below the block size, a position in the block; otherwise the address of a text of the bundle.
using TextReference = std::uint64_t;

struct TextErrorInfo : ErrorInfo {
  TextReference text = 0;
};

/// Drops one reference and frees what that leaves unreferenced along the chain, in constant stack. Accepts null.
void ReleaseErrorInfo(ErrorInfo* info) noexcept;

namespace Detail {

/// An uninitialized block that `DestroyBlock` frees; null when memory is short.
std::uint8_t* AllocateBlock(std::size_t size) noexcept;

template <typename Char>
const Char* ResolveText(const ErrorInfo* info, TextReference text) {
  if (text != 0 && text < info->blockSize)
    return reinterpret_cast<const Char*>(reinterpret_cast<const std::uint8_t*>(info) + text);
  return reinterpret_cast<const Char*>(text);
}

void DestroyBlock(ErrorInfo* info);
ErrorInfo* CloneBlock(const ErrorInfo* info);
void GetWideMessage(String& out, const ErrorInfo* info);
const char* GetModuleArgument(const ErrorInfo* info, const char* name);

/// A `TextErrorInfo` with a UTF-16 message and the one argument "$module". Other kinds change what differs.
inline constexpr ErrorInfoOps WIDE_TEXT_KIND{
    .Destroy = DestroyBlock,
    .Clone = CloneBlock,
    .GetMessage = GetWideMessage,
    .GetNumberArgument = [](const ErrorInfo*, const char*) -> std::uint64_t { return 0; },
    .GetStringArgument = GetModuleArgument,
    .GetWideStringArgument = [](const ErrorInfo*, const char*) -> const char16_t* { return nullptr; },
    .GetArgumentNames = [](const ErrorInfo*) { return "$module"; }};

/// A text, or null, on its way into a field of a new record.
template <typename Record>
struct TextField {
  template <typename Char>
  TextField(TextReference Record::*target, const Char* text) noexcept
      : field(target),
        data(text),
        copiedSize(!text || IsInTextBundle(text) ? 0 : (std::char_traits<Char>::length(text) + 1) * sizeof(Char)) {}

  TextReference Record::*field;
  const void* data;
  std::size_t copiedSize;
};

/// Builds a record in one allocation from the kind's plain fields, given in `record`, and its texts.
/// Gives the out-of-memory error when that allocation fails.
template <typename Record>
Error MakeErrorOfKind(const ErrorInfoOps& kind, ErrorCode code, ErrorLocation location, Record record,
                      std::initializer_list<TextField<Record>> texts) noexcept {
  std::size_t size = sizeof(Record);
  for (const auto& text : texts) {
    record.*text.field = text.copiedSize != 0 ? size : reinterpret_cast<TextReference>(text.data);
    size += text.copiedSize;
  }

  std::uint8_t* block = AllocateBlock(size);
  if (!block)
    return Error(Error::GetOutOfMemoryInfo());

  record.code = code;
  record.kind = &kind;
  record.location = location;
  record.blockSize = static_cast<std::uint32_t>(size);
  for (const auto& text : texts) {
    if (text.copiedSize != 0)
      std::memcpy(block + record.*text.field, text.data, text.copiedSize);
  }
  return Error(std::construct_at(reinterpret_cast<Record*>(block), record));
}

}  // namespace Detail
}  // namespace Common
