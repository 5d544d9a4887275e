#pragma once

#include <cstdint>

#include "common/standard_library_abi.h"

namespace Common {

/// The start of a text bundle, which the host owns. Entries follow: each is a 32-bit offset from the entry itself to a
/// NUL-terminated UTF-16 text, or zero for no text.
struct TextBundleHeader {
  std::uint32_t size;  ///< Of the whole bundle, in bytes.
  std::uint32_t stamp;
};

/// A bundle with another stamp was made for another library, and receiving it aborts the process.
inline constexpr std::uint32_t TEXT_BUNDLE_STAMP = 11720;

/// The position of a message's entry in the bundle, in bytes.
enum class TextId : std::uint32_t {};

/// The message in the host's current language, pointing into the bundle; null while there is no bundle or when it has
/// no such text. The first call subscribes to language changes until unload. Any thread may call; keeps `errno`.
const char16_t* GetText(TextId id);

/// Whether the address lies in the current bundle, and so outlives everything in the library.
bool IsInTextBundle(const void* address) noexcept;

}  // namespace Common
