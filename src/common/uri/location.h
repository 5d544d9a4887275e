#pragma once

#include <cstdint>

#include "common/string.h"

namespace Common {

/// What a location is, and so what must be done to it before it can be scanned as a URI.
enum class LocationClass : std::int32_t {
  URI = 0,
  UNIX_PATH = 1,   ///< An absolute one.
  NETWORK = 2,     ///< smb, ftp or nfs, whose paths are written without escapes.
  LOCAL_PATH = 3,  ///< With a drive letter, in UNC form, relative, or anything else.
};

/// Throws `ERROR_EMPTY_LOCATION` for the empty text.
LocationClass WhatPreparation(const String& location);

constexpr bool IsSlash(char16_t unit) { return unit == u'/' || unit == u'\\'; }

}  // namespace Common
