#pragma once

/// The text of a path, which names a unit relative to the root of its tree; the empty path names the root.
///
/// "." leads to a property or an array element, and "^" to a trait. Inside a name they are written "&d;" and "&r;".
/// "&" itself has no escape, so a name that holds one of those two texts cannot be reached.

#include "common/string.h"
#include "kiv/name.h"

namespace Kiv::Util {

inline constexpr char16_t DOT_SEPARATOR = u'.';
inline constexpr char16_t TRAIT_SEPARATOR = u'^';

constexpr bool IsDotSeparator(char16_t unit) { return unit == DOT_SEPARATOR; }
constexpr bool IsPathSeparator(char16_t unit) { return unit == DOT_SEPARATOR || unit == TRAIT_SEPARATOR; }

/// Goes from left to right and never searches what it has inserted. An empty `from` occurs nowhere.
void ReplaceAll(Common::String& text, Common::StringView from, Common::StringView to);

Common::String EscapePathElement(const Common::String& element);
void UnescapePathElement(Common::String& element);

/// The name that an element of a path stands for.
Name MakeElementName(Common::String element);

Common::String MakeChildPath(const Common::String& parent, const Name& name);

/// The separator that ends the element which starts at `begin`, or `end`. The element's first character is no
/// separator, nor is a doubled one: both stay in the element.
Common::String::const_iterator FindNextSeparator(Common::String::const_iterator begin,
                                                 Common::String::const_iterator end);

/// Cuts the last element, with the separator before it, off the path. Doubled and trailing separators belong to the
/// element. `isTrait`, which may be null, is set only when a separator was cut off. The empty path and a lone separator
/// give the empty name and stay as they are.
Name SplitLastElement(Common::String& path, bool* isTrait);

}  // namespace Kiv::Util
