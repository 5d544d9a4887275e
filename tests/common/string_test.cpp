/*
 * Checks the text helpers: conversion between UTF-16 and UTF-8, widening and narrowing unit by
 * unit, number parsing and wildcard matching. Most tests walk a table of inputs and results, with
 * rows on both sides of a limit. The strict direction of the conversion is told by the return
 * value, since even bad bytes yield a text.
 */
#include "common/string.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "common/wildcard.h"

namespace Common {
namespace {

TEST(Utf16ToUtf8, ConvertsEveryTextSoThatItComesBack) {
  // The rows sit where the length changes: 7F takes one byte, 80 and 7FF two, 800 and FFFF three,
  // and a surrogate pair four. A surrogate without its partner is written as three bytes instead
  // of being replaced, and so it comes back.
  const struct {
    String text;
    std::string bytes;
  } cases[] = {{u"", ""},
               {u"\x7F\x80\x7FF\x800\xFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
               {u"A\U0001F600\U0010FFFF", "A\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
               {{0xD800}, "\xED\xA0\x80"},
               {{0xDE00, u'Z'}, "\xED\xB8\x80Z"}};
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(MakeUtf8String(text.c_str()), bytes);
    // Not empty at first, to show that the result replaces the old text.
    String back = u"old";
    EXPECT_TRUE(Utf8ToUtf16(back, bytes.data(), bytes.size()));
    EXPECT_EQ(back, text);
  }
}

TEST(Utf16ToUtf8, StopsAtTheLengthOrANul) {
  std::string out = "old";
  Utf16ToUtf8(out, u"a\0b", 3);
  EXPECT_EQ(out, "a");
  // The length cuts the pair in half, so D83D is written alone as ED A0 BD.
  Utf16ToUtf8(out, u"\U0001F600", 1);
  EXPECT_EQ(out, "\xED\xA0\xBD");
  EXPECT_EQ(MakeUtf8String(nullptr), "");
}

TEST(Utf8ToUtf16, ConvertsBadInputToTheEndAndSaysSo) {
  // A broken sequence gives one U+FFFD for each of its bytes, as E2 82 gives two, but the complete
  // F4 90 80 80, which lies beyond 10FFFF, gives one. Overlong forms yield the character they
  // encode, C0 AF a slash, and the answer is still false.
  const struct {
    std::string_view bytes;
    String text;
  } cases[] = {{"\xC3", u"\xFFFD"},
               {"\xC3Z", u"\xFFFDZ"},
               {"\x80Z", u"\xFFFDZ"},
               {"\xE2\x82", u"\xFFFD\xFFFD"},
               {{"\xE2\0\x82", 3}, u"\xFFFD"},
               {"\xF8\x88\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
               {"\xF4\x90\x80\x80Z", u"\xFFFDZ"},
               {"\xC0\xAF", u"/"},
               {"\xC0\x80Z", {0, u'Z'}},
               {"\xE0\x80\x80", {0}},
               {"\xF0\x80\x80\x80", {0}}};
  for (const auto& [bytes, text] : cases) {
    // Without a NUL behind it, so that reading too far is an error under the sanitizer.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    String out;
    EXPECT_FALSE(Utf8ToUtf16(out, exact.data(), exact.size()));
    EXPECT_EQ(out, text);
  }
}

TEST(WidenAscii, MapsBytesAndUnitsWithoutDecoding) {
  EXPECT_EQ(String(WidenAscii("caf\xE9").get()), u"caf\xE9");
  // The two bytes would be one character in UTF-8, but here they stay two units.
  EXPECT_EQ(WidenBytes("\xC3\xA9"), u"\xC3\xA9");
  // 0x141 loses its upper byte, which leaves 41, the letter A.
  EXPECT_STREQ(NarrowAscii(u"a\x141").get(), "aA");
  EXPECT_EQ(WidenAscii(nullptr), nullptr);
  EXPECT_EQ(NarrowAscii(nullptr), nullptr);
}

TEST(ParseNumber, TakesOnlyOneWholeNumberThatFits) {
  // Under radix 10 a 0x in front or an h behind makes the number hexadecimal, so 12H is 18, but
  // not both at once; digits such as 1F without either are refused. Under radix 16 neither mark is
  // allowed. Blanks may surround the number but not split it, and tabs and signs are refused. The
  // unit 0x131 must not pass for the digit 1, whose code is its lower byte.
  const struct {
    const char16_t* text;
    std::optional<std::uint64_t> value;
    std::uint32_t radix = 10;
  } cases[] = {{u"  42  ", 42},
               {u"1Fh ", 31},
               {u"12H", 18},
               {u"00X1f", 31},
               {u"0", 0},
               {u"18446744073709551615", UINT64_MAX},
               {u"1F", 31, 16},
               {u"z", 35, 36},
               {u"18446744073709551616", {}},
               {u"99999999999999999999", {}},
               {u"", {}},
               {u" ", {}},
               {u"h", {}},
               {u"0x", {}},
               {u"x1", {}},
               {u"1x1", {}},
               {u"0x0x1", {}},
               {u"0x1Fh", {}},
               {u"1F", {}},
               {u"1 2", {}},
               {u"1 h", {}},
               {u"-5", {}},
               {u"+5", {}},
               {u"\t5", {}},
               {u"\x131", {}},
               {u"1Fh", {}, 16},
               {u"0x1", {}, 16}};
  for (const auto& [text, value, radix] : cases) {
    std::uint64_t out = 0;
    // The number counts only if the call succeeded, so a refused text compares as nullopt.
    EXPECT_EQ(ParseNumber(out, text, radix) ? std::optional(out) : std::nullopt, value) << MakeUtf8String(text);
  }
}

TEST(WildcardMatch, MatchesTheWholeTextCaseSensitively) {
  // The percent sign stands for any run, even an empty one, and the underscore for exactly one
  // character. An empty pattern matches any text. For "abb" and "%b" the first b is not the end,
  // so the search has to go on to the second. A percent sign in the text is an ordinary character.
  const struct {
    String text, pattern;
    bool matches;
  } cases[] = {{u"abb", u"%b", true},  {u"abc", u"a_c", true},      {u"ac", u"a_c", false}, {u"", u"%", true},
               {u"any", u"", true},    {u"abc", u"ABC", false},     {u"abc", u"ab", false}, {u"", u"_", false},
               {u"ab", u"ab%%", true}, {u"aXbXbc", u"a%b%c", true}, {u"a%b", u"a%", true},  {u"abca", u"%b%c", false}};
  for (const auto& [text, pattern, matches] : cases)
    EXPECT_EQ(WildcardMatch(text, pattern, u'%', u'_'), matches) << MakeUtf8String(pattern.c_str());
}

}  // namespace
}  // namespace Common
