#include "common/uri/uri.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "common/uri/location.h"
#include "tests/support/errors.h"

namespace Common {
namespace {

using Testing::ErrorThrownBy;

/// Every field of the location, from the scheme to the fragment, joined by "^".
String PartsOf(const Uri& uri) {
  const String port = uri.port == Uri::NO_PORT ? u"" : NumberToString(uri.port);
  String parts = uri.scheme;
  for (const String& part : {uri.user, uri.password, uri.host, port, uri.path, uri.query, uri.fragment})
    parts += u'^' + part;
  return parts;
}

TEST(Uri, TakesALocationApart) {
  const struct {
    String location, parts;
  } cases[] = {{u"Ab://u:p@H:8080/path?q=1#frag", u"ab^u^p^h^8080^/path^q=1^frag"},
               {u"ab:", u"ab^^^^^^^"},
               {u"ab://@", u"ab^^^^^^^"},
               {u"a_b:p?q?r#f#g", u"a_b^^^^^p^q?r^f"},
               {u"ab://u%40:p:q@/p", u"ab^u@^p:q^^^/p^^"},
               {u"ab://:pw@h:", u"ab^^pw^h^0^^^"},
               {u"ab://h:02147483647", u"ab^^^h^2147483647^^^"},
               {u"ab:\\/Host%4A\\P %41|\xE9\U0001F600", u"ab^^^hostJ^^\\P A|\xE9\U0001F600^^"},
               {u"ab://[::FFFF:1.2.3.4]:80/x", u"ab^^^[::ffff:1.2.3.4]^80^/x^^"},
               {u"ab://[1:2:3:4:5:6:7:8]?q", u"ab^^^[1:2:3:4:5:6:7:8]^^^q^"},
               {u"ab://[v1F.a:b]", u"ab^^^[v1f.a:b]^^^^"},
               {{u"ab:p\0<", 6}, u"ab^^^^^p^^"},
               {u"/tmp/a b#%?\xFFFD", u"file^^^^^/tmp/a b#%?\xFFFD^^"},
               {u"/\\tmp/x", u"file^^^^^/\\tmp/x^^"},
               {u"C:\\dir\\f.txt", u"file^^^^^C:\\dir\\f.txt^^"},
               {u"\\\\srv\\share\\x", u"file^^^srv^^\\share\\x^^"},
               {u"ftp://h/p?q", u"ftp^^^h^^/p^q^"},
               {u"SMB://u@Host/Share #1%20", u"smb^u^^host^^/Share #1 ^^"}};
  for (const auto& [location, parts] : cases)
    EXPECT_EQ(MakeUtf8String(PartsOf(Uri(location)).c_str()), MakeUtf8String(parts.c_str()));
}

TEST(Uri, PointsAtTheFirstUnitThatDoesNotFit) {
  const struct {
    String location;
    std::uint64_t position;
  } cases[] = {{u"ab://h:80:90/p", 10},
               {u"ab://:80/p", 6},
               {u"ab://u@?q", 8},
               {u"ab://u@h@i", 9},
               {u"ab://u<@h", 7},
               {u"ab://h:2147483648", 8},
               {u"ab://h:99999999999999999999999/p", 8},
               {u"ab://[1::2::3]/p", 6},
               {u"ab://[::ffff:256.2.3.4]", 6},
               {u"ab://[fe80::1%25eth0]", 6},
               {u"ab://[v.a]", 6},
               {u"ab://[]", 6},
               {u"ab://[::1", 6},
               {u"ab://[::1]x", 11},
               {u"ab:%4", 4},
               {u"ab:p?\xFFFD", 6},
               {{u'a', u'b', u':', 0xD800}, 4}};
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return Uri(row.location); });
    ASSERT_EQ(error.GetCode(), 0x260002U) << MakeUtf8String(row.location.c_str());
    EXPECT_STREQ(error.GetArgumentNames(), "string,pos,$module");
    EXPECT_EQ(error.GetWideStringArgument("string"), row.location);
    EXPECT_EQ(error.GetNumberArgument("pos"), row.position) << MakeUtf8String(row.location.c_str());
  }
}

TEST(Uri, RejectsAnEmptyLocationAndABadScheme) {
  EXPECT_EQ(ErrorThrownBy([] { return Uri(u""); }).GetCode(), 0x260001U);
  for (const String location : {u"1ab:x", u"a b:x"}) {
    const Error error = ErrorThrownBy([&] { return Uri(location); });
    EXPECT_EQ(error.GetCode(), 0x260002U);
    EXPECT_STREQ(error.GetArgumentNames(), "string,$module");
    EXPECT_EQ(error.GetWideStringArgument("string"), location);
  }
}

TEST(Uri, KeepsPasswordsOutOfItsErrors) {
  const struct {
    String location, shown;
  } cases[] = {{u"ab://u:secret@h/<", u"ab://u:******@h/<"},
               {u"ab://u:se/c@ret@h", u"ab://u:********@h"},
               {u"1ab://u:secret@h", u"1ab://u:******@h"},
               {u"//u:secret@h/share", u"file://u:******%40h/share"},
               {u"smb://DOM\\user:100%secret@h/s", u"smb://DOM\\user:**********@h/s"},
               {u"ab://h/a:b@<", u"ab://h/a:b@<"}};
  for (const auto& row : cases)
    EXPECT_EQ(ErrorThrownBy([&] { return Uri(row.location); }).GetWideStringArgument("string"), row.shown);
}

TEST(WhatPreparation, TellsUrisFromPaths) {
  const struct {
    LocationClass kind;
    std::vector<String> locations;
  } cases[] = {
      {LocationClass::URI, {u"ab:c/d", u"mailto:x", u"1:x", u"\\a:b"}},
      {LocationClass::UNIX_PATH, {u"/", u"/tmp/x:y"}},
      {LocationClass::NETWORK, {u"smb://h/x", u"FTP:x", u"nfs:"}},
      {LocationClass::LOCAL_PATH, {u"//", u"C:", u"s://h", u"nfs", u"smb/", u"\\\\h:1", u":xy", u"ab/c:d", u"a"}}};
  for (const auto& [kind, locations] : cases) {
    for (const String& location : locations)
      EXPECT_EQ(WhatPreparation(location), kind) << MakeUtf8String(location.c_str());
  }
}

TEST(UriEscape, KeepsWhatTheMaskSaysAndIsUndoneByUnescape) {
  const struct {
    String text;
    std::uint32_t mask;
    String escaped;
  } cases[] = {{u"/\\?:&=+@%", 0x00, u"%2f%5c%3f%3a%26%3d%2b%40%25"},
               {u"/\\?:&=+@%", 0x05, u"/\\%3f:%26%3d%2b%40%25"},
               {u"/\\?:&=+@%", 0x3E, u"%2f%5c?:&=+%40%25"},
               {u"aZ9!$'()*,-.;_|~", 0x00, u"aZ9!$'()*,-.;_|~"},
               {u" \"`#<>[]^{}\x1F\x7F", 0xFF, u"%20%22%60%23%3c%3e%5b%5d%5e%7b%7d%1f%7f"},
               {{0xE9, 0, 0xD83D, 0xDE00, 0xD800}, 0xFF, u"%c3%a9%00%f0%9f%98%80%ed%a0%80"}};
  for (const auto& [text, mask, escaped] : cases) {
    EXPECT_EQ(Uri::Escape(text, mask), escaped);
    EXPECT_EQ(Uri::Unescape(escaped), text);
  }
}

TEST(UriUnescape, GivesNoMeaningToBadInput) {
  EXPECT_EQ(Uri::Unescape(u"%c0%ae%c0%ae%c0%af"), u"\xFFFD\xFFFD\xFFFD");
  EXPECT_EQ(Uri::Unescape(u"%C3%41%ff%fe%c3"), u"\xFFFD\x41\xFFFD\xFFFD\xFFFD");
  EXPECT_EQ(Uri::Unescape(u"a%4"), u"a%4");

  const Error error = ErrorThrownBy([] { return Uri::Unescape(u"%4z%yy"); });
  EXPECT_EQ(error.GetCode(), 0x260005U);
  EXPECT_STREQ(error.GetArgumentNames(), "symbol,$module");
  EXPECT_EQ(StringView(error.GetWideStringArgument("symbol")), u"z");
}

}  // namespace
}  // namespace Common
