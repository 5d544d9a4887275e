#pragma once

#include <cstdint>
#include <string>

#include "common/string.h"

/// A location taken apart: a URI, or a plain path, which gets the scheme "file".
///
/// The syntax is that of RFC 3986, but blanks, "|" and text beyond ASCII may stand unescaped, a backslash counts as a
/// slash, and whatever cannot belong to the fragment ends it. Every part is stored with its escapes decoded.
struct Uri {
  static constexpr std::int32_t NO_PORT = -1;

  /// The bits of an escape mask: each leaves its characters unescaped.
  static constexpr std::uint32_t KEEP_SLASHES = 0x01;
  static constexpr std::uint32_t KEEP_QUESTION_MARK = 0x02;
  static constexpr std::uint32_t KEEP_COLON = 0x04;
  static constexpr std::uint32_t KEEP_AMPERSAND = 0x08;
  static constexpr std::uint32_t KEEP_EQUALS = 0x10;
  static constexpr std::uint32_t KEEP_PLUS = 0x20;
  static constexpr std::uint32_t KEEP_AT = 0x40;
  static constexpr std::uint32_t KEEP_PERCENT = 0x80;

  /// Throws `ERROR_EMPTY_LOCATION`, or `ERROR_MALFORMED_URI` with the arguments "string" (the text as it was scanned,
  /// without its password) and, unless the scheme is at fault, "pos" (the offending unit, counted from 1).
  explicit Uri(const Common::String& location);

  /// Whether `Escape` leaves the character as it is.
  static bool IsSafeChar(char16_t unit, std::uint32_t mask);

  /// Writes each character that is not safe as the percent-escapes of its UTF-8 bytes, in lower case.
  static Common::String Escape(const Common::String& text, std::uint32_t mask);

  /// Decodes percent-escapes as UTF-8; what is not well-formed gives U+FFFD, and a "%" without two more units stays.
  /// Throws `ERROR_NOT_HEX_DIGIT`, with the argument "symbol", when those units are not hexadecimal digits.
  static Common::String Unescape(const char16_t* text, std::uint64_t length);
  static Common::String Unescape(const Common::String& text) { return Unescape(text.data(), text.size()); }

  /// Whether the text starts with the scheme, given as three lower-case letters, in any case and with its colon.
  static bool HasScheme3(const Common::String& text, Common::StringView scheme);

  Common::String scheme;  ///< In lower case.
  Common::String user;
  Common::String password;
  Common::String host;  ///< In lower case, but for its escapes. An IP literal keeps its brackets.
  std::int32_t port = NO_PORT;
  Common::String path;
  Common::String query;
  Common::String fragment;
  bool reserved = false;

 private:
  static void AppendEscapedByte(Common::String& out, std::uint8_t byte);
  static void FlushNonAscii(Common::String& out, const Common::String& text, std::size_t end, std::size_t& pending);
  static void AppendUtf8(Common::String& out, std::string& pending);
};
