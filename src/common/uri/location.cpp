#include "common/uri/location.h"

#include <algorithm>

#include "common/error_codes.h"
#include "common/uri/uri.h"

namespace Common {
namespace {

constexpr SourceFile SOURCE{"core/common/uri/location", 0x4be1d0c27a935f10};

constexpr StringView NETWORK_SCHEMES[] = {u"smb", u"ftp", u"nfs"};

/// A text up to this size is a drive or a name, never a URI.
constexpr std::size_t DRIVE_SIZE = 2;

}  // namespace

LocationClass WhatPreparation(const String& location) {
  if (location.empty())
    throw Error(ERROR_EMPTY_LOCATION, GetText(TEXT_EMPTY_LOCATION), SOURCE.At("WhatPreparation", __LINE__));
  if (location.starts_with(u'/'))
    return location.starts_with(u"//") ? LocationClass::LOCAL_PATH : LocationClass::UNIX_PATH;
  if (location.size() <= DRIVE_SIZE)
    return LocationClass::LOCAL_PATH;
  if (std::ranges::any_of(NETWORK_SCHEMES, [&](StringView scheme) { return Uri::HasScheme3(location, scheme); }))
    return LocationClass::NETWORK;

  const bool drive = IsLetter(location[0]) && location[1] == u':';
  const bool unc = location[0] == u'\\' && IsSlash(location[1]);
  const std::size_t colon = location.find(u':');
  const bool hasScheme = colon != 0 && colon < location.find(u'/');
  return hasScheme && !drive && !unc ? LocationClass::URI : LocationClass::LOCAL_PATH;
}

}  // namespace Common

bool Uri::HasScheme3(const Common::String& text, Common::StringView scheme) {
  return text.size() > scheme.size() && text[scheme.size()] == u':' &&
         std::equal(scheme.begin(), scheme.end(), text.begin(),
                    [](char16_t wanted, char16_t unit) { return Common::ToLowerAscii(unit) == wanted; });
}
