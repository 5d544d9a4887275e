#include "common/uri/uri.h"

#include <arpa/inet.h>

#include <algorithm>
#include <limits>

#include "common/error_codes.h"
#include "common/numbers.h"
#include "common/uri/location.h"
#include "common/uri/uri_error.h"

namespace Common {
namespace {

constexpr SourceFile SOURCE{"core/common/uri/uri", 0xe7308b6d45fa29c1};

constexpr std::size_t NONE = StringView::npos;
constexpr StringView FILE_PREFIX = u"file:";
constexpr StringView AUTHORITY_ENDS = u"/\\?#";

/// Without the backslash, which people write between a domain and a user although the syntax ends the authority there.
constexpr StringView LOGIN_NAME_ENDS = u"/?#";

/// The two slashes before an authority.
constexpr std::size_t AUTHORITY_MARK_SIZE = 2;

// What each part may hold besides letters and digits.
constexpr StringView SCHEME_MARKS = u"+-._";
constexpr StringView FUTURE_ADDRESS_MARKS = u"-._~!$&'()*+,;=:";
constexpr StringView NAME_MARKS = u"-._~!$&'()*+,;= |";

// What each part may hold besides the characters of a name.
constexpr StringView HOST_EXTRAS;
constexpr StringView USER_INFO_EXTRAS = u":";
constexpr StringView PATH_EXTRAS = u":@/\\";
constexpr StringView QUERY_EXTRAS = u":@/\\?";

constexpr char16_t LAST_BEFORE_SURROGATES = 0xD7FF;

bool IsAlphanumericOr(StringView marks, char16_t unit) {
  return IsLetter(unit) || IsDigit(unit) || marks.find(unit) != NONE;
}

bool StartsAuthority(StringView text) {
  return text.size() >= AUTHORITY_MARK_SIZE && IsSlash(text[0]) && IsSlash(text[1]);
}

bool IsFutureAddress(StringView address) {
  const std::size_t dot = address.find(u'.');
  if (dot == NONE || ToLowerAscii(address.front()) != u'v')
    return false;
  const StringView version = address.substr(1, dot - 1);
  const StringView rest = address.substr(dot + 1);
  return !version.empty() && std::ranges::all_of(version, IsHexDigit) && !rest.empty() &&
         std::ranges::all_of(rest, [](char16_t unit) { return IsAlphanumericOr(FUTURE_ADDRESS_MARKS, unit); });
}

bool IsIpv6Address(StringView address) {
  std::string text;
  Utf16ToUtf8(text, address.data(), address.size());
  in6_addr parsed{};
  return ::inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

String ToLower(StringView text) {
  String lower(text);
  std::ranges::transform(lower, lower.begin(), ToLowerAscii);
  return lower;
}

String Decode(StringView text) { return Uri::Unescape(text.data(), text.size()); }

String Prepare(const String& location, LocationClass kind) {
  switch (kind) {
    case LocationClass::UNIX_PATH:
      return String(FILE_PREFIX) + Uri::Escape(location, Uri::KEEP_SLASHES);
    case LocationClass::LOCAL_PATH:
      return String(FILE_PREFIX) + Uri::Escape(location, Uri::KEEP_SLASHES | Uri::KEEP_COLON);
    case LocationClass::NETWORK:
      return Uri::Escape(
          location, Uri::KEEP_SLASHES | Uri::KEEP_QUESTION_MARK | Uri::KEEP_COLON | Uri::KEEP_AT | Uri::KEEP_PERCENT);
    case LocationClass::URI:
      break;
  }
  return location;
}

/// One pass over a location, from left to right.
class Scanner {
 public:
  explicit Scanner(const String& location)
      : kind_(WhatPreparation(location)), text_(Prepare(location, kind_)), rest_(text_.c_str()) {}

  void Scan(Uri& uri) {
    uri.scheme = ToLower(ScanScheme());
    // A Unix path has no authority, not even "/\x".
    if (kind_ != LocationClass::UNIX_PATH && StartsAuthority(rest_)) {
      Take(AUTHORITY_MARK_SIZE);
      ScanAuthority(uri);
    }
    uri.path = Decode(TakeRun(PATH_EXTRAS));
    if (Skip(u'?'))
      uri.query = Decode(TakeRun(QUERY_EXTRAS));
    if (Skip(u'#'))
      uri.fragment = Decode(TakeRun(QUERY_EXTRAS));
    else if (!rest_.empty())
      FailHere(TEXT_BAD_URI_CHARACTER, SOURCE.At("Scan", __LINE__));
  }

 private:
  StringView ScanScheme() {
    const StringView scheme = Take(CountWhile([](char16_t unit) { return IsAlphanumericOr(SCHEME_MARKS, unit); }));
    if (scheme.empty() || !IsLetter(scheme.front()) || !Skip(u':')) {
      throw MakeUriError(ERROR_MALFORMED_URI, GetText(TEXT_BAD_URI_SCHEME), TextWithoutPassword(),
                         SOURCE.At("ScanScheme", __LINE__));
    }
    return scheme;
  }

  void ScanAuthority(Uri& uri) {
    if (rest_.find(u'@') < rest_.find_first_of(AUTHORITY_ENDS))
      ScanUserInfo(uri);
    uri.host = Decode(ToLower(ScanHost()));
    if (Skip(u':'))
      uri.port = ScanPort();
    if (!rest_.empty() && AUTHORITY_ENDS.find(rest_.front()) == NONE)
      FailHere(TEXT_BAD_URI_CHARACTER, SOURCE.At("ScanAuthority", __LINE__));
  }

  void ScanUserInfo(Uri& uri) {
    const StringView userInfo = TakeRun(USER_INFO_EXTRAS);
    if (!Skip(u'@'))
      FailHere(TEXT_BAD_URI_CHARACTER, SOURCE.At("ScanUserInfo", __LINE__));
    const std::size_t colon = userInfo.find(u':');
    uri.user = Decode(userInfo.substr(0, colon));
    if (colon != NONE)
      uri.password = Decode(userInfo.substr(colon + 1));
  }

  StringView ScanHost() {
    const StringView host = rest_.starts_with(u'[') ? TakeIpLiteral() : TakeRun(HOST_EXTRAS);
    if (host.empty() && !rest_.empty() && !IsSlash(rest_.front()))
      FailHere(TEXT_BAD_URI_HOST, SOURCE.At("ScanHost", __LINE__));
    return host;
  }

  std::int32_t ScanPort() {
    const String digits(rest_.substr(0, CountWhile(IsDigit)));
    std::uint64_t port = 0;
    if (!digits.empty() &&
        (!ParseNumber(port, digits.c_str(), DECIMAL) || port > std::numeric_limits<std::int32_t>::max()))
      FailHere(TEXT_BAD_URI_PORT, SOURCE.At("ScanPort", __LINE__));
    Take(digits.size());
    return static_cast<std::int32_t>(port);
  }

  /// Takes nothing when the literal is not valid.
  StringView TakeIpLiteral() {
    const std::size_t close = rest_.find(u']');
    if (close == NONE)
      return {};
    const StringView address = rest_.substr(1, close - 1);
    return Take(IsIpv6Address(address) || IsFutureAddress(address) ? close + 1 : 0);
  }

  /// Takes name characters and extras for as long as there are any.
  StringView TakeRun(StringView extras) {
    std::size_t size = 0;
    while (const std::size_t step = CharacterSize(rest_.substr(size), extras))
      size += step;
    return Take(size);
  }

  /// The number of units in the name character or extra that starts the text; 0 when it starts with something else.
  static std::size_t CharacterSize(StringView text, StringView extras) {
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : u'\0'; };
    if (at(0) == u'%')
      return IsHexDigit(at(1)) && IsHexDigit(at(2)) ? 3 : 0;
    if (IsHighSurrogate(at(0)))
      return IsLowSurrogate(at(1)) ? 2 : 0;
    if (!IsAscii(at(0)))
      return at(0) <= LAST_BEFORE_SURROGATES ? 1 : 0;
    return IsAlphanumericOr(NAME_MARKS, at(0)) || extras.find(at(0)) != NONE ? 1 : 0;
  }

  template <typename Predicate>
  std::size_t CountWhile(Predicate predicate) const {
    return std::ranges::find_if_not(rest_, predicate) - rest_.begin();
  }

  StringView Take(std::size_t size) {
    const StringView taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  bool Skip(char16_t unit) { return !Take(rest_.starts_with(unit) ? 1 : 0).empty(); }

  [[noreturn]] void FailHere(TextId message, ErrorLocation site) const {
    throw MakeUriError(ERROR_MALFORMED_URI, GetText(message), TextWithoutPassword(), rest_.data() - text_.data() + 1,
                       site);
  }

  /// Errors end up in logs. A malformed password may hold anything, so all up to the very last "@" is hidden.
  String TextWithoutPassword() const {
    String text = text_.c_str();
    const std::size_t schemeEnd = text.find(u':');
    if (schemeEnd == NONE || !StartsAuthority(StringView(text).substr(schemeEnd + 1)))
      return text;

    const std::size_t authority = schemeEnd + 1 + AUTHORITY_MARK_SIZE;
    const std::size_t colon = text.find(u':', authority);
    const std::size_t at = text.rfind(kind_ == LocationClass::LOCAL_PATH ? u"%40" : u"@");
    if (at != NONE && colon < at && colon < text.find_first_of(LOGIN_NAME_ENDS, authority))
      std::fill(&text[colon + 1], &text[at], u'*');
    return text;
  }

  const LocationClass kind_;
  const String text_;
  StringView rest_;  ///< Ends at the first NUL of the text.
};

}  // namespace
}  // namespace Common

Uri::Uri(const Common::String& location) { Common::Scanner(location).Scan(*this); }
