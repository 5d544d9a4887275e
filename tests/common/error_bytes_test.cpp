/*
 * Pins down the byte form of an error chain and the way it is read back. ToBytes and FromBytes
 * wrap the two conversions so that the tests can compare, cut and damage the bytes as strings, and
 * RecordWith builds records by hand. CodesOf shows which records were accepted, since reading ends
 * at the first bad one and keeps those before it.
 */
#include "common/error_bytes.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/module_name.h"
#include "common/uri/uri_error.h"
#include "tests/support/errors.h"

namespace Common {
namespace {

using namespace std::string_literals;
using Testing::CodesOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::MakeError;

std::string ToBytes(const Error& error) {
  std::uint32_t size = 0;
  const auto bytes = ErrorToBytes(error, size);
  return {bytes.get(), bytes.get() + size};
}

Error FromBytes(const std::string& bytes) {
  // A vector of the exact size has no NUL behind it, so a sanitizer can catch a read past the end.
  const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
  return ErrorFromBytes(exact.data(), static_cast<std::uint32_t>(exact.size()));
}

/// A record with the code 9, the line tag 0 and the message "m".
std::string RecordWith(const std::string& arguments) { return "\x09\0\0\0\0\0\0\0\0\0\0\0m\0"s + arguments + '\0'; }

TEST(ErrorBytes, HaveAFixedForm) {
  EXPECT_EQ(ToBytes(Success), "\x01");
  // After the leading 1 come the code in four bytes and the line tag in eight, lowest byte first:
  // 0x260002 gives 02 00 26 00. The message is UTF-8 up to a NUL. An argument is its name, a NUL,
  // a type letter and the value, and an empty name ends the record.
  EXPECT_EQ(ToBytes(MakeTraceLevelError(0x260002, u"\xE9", {0x0102, "file", "func", 7})),
            "\x01\x02\x00\x26\x00\x02\x01\0\0\0\0\0\0\xC3\xA9\0TraceLevel\0N\x01\0\0\0\0\0\0\0$module\0A"s +
                MODULE_NAME + "\0$file\0Afile\0$func\0Afunc\0$line\0N\x07\0\0\0\0\0\0\0\0"s);
}

TEST(ErrorBytes, GiveBackADetachedChainWithEverythingInIt) {
  // A high surrogate without its partner is no valid UTF-16, yet it has to survive the way there
  // and back.
  const String message{u'm', 0xD800};
  const ErrorLocation site{77, "some/file", "Function", 12};
  const Error source = WithCause(MakeUriError(0x260002, message.c_str(), u"t\xE9xt", 7, site), Error(5, {}));
  const Error copy = FromBytes(ToBytes(source));

  EXPECT_THAT(CodesOf(copy), ElementsAre(0x260002, 5));
  EXPECT_EQ(ToBytes(copy), ToBytes(source));
  EXPECT_EQ(copy.GetMessage(), message);
  EXPECT_STREQ(copy.GetArgumentNames(), "string,pos,$module");
  EXPECT_EQ(copy.GetNumberArgument("pos"), 7U);
  EXPECT_EQ(copy.GetNumberArgument("string"), 0U);
  // A mere beginning of the name "pos" finds nothing.
  EXPECT_EQ(copy.GetStringArgument("po"), nullptr);
  // The bytes are gone by now, so the file name has to be the interned one.
  EXPECT_EQ(copy.GetLocation().file, InternFileName("some/file"));
  EXPECT_EQ(copy.GetSubError().GetLocation().file, nullptr);
  // Dropping the cause makes a new error, and the wide argument has to come along.
  EXPECT_EQ(StringView(WithCause(copy, Success).GetWideStringArgument("string")), u"t\xE9xt");
}

TEST(ErrorBytes, AlignUtf16WhateverComesBeforeIt) {
  // The two names differ by one byte, so a value left where it lies in the bytes would be
  // misaligned for one of them.
  for (const std::string name : {"a", "ab"}) {
    const Error error = FromBytes("\x01" + RecordWith(name + "\0Wtext\0"s));
    const char16_t* value = error.GetWideStringArgument(name.c_str());
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(value) % alignof(char16_t), 0U);
    EXPECT_EQ(StringView(value), u"text");
  }
}

TEST(ErrorBytes, CutAnywhereGiveTheWholeRecordsBeforeTheCut) {
  const std::size_t endOfFirst = ToBytes(MakeError(1)).size();
  // The first record is as long as that of the error alone, so endOfFirst marks its end here too.
  const std::string bytes = ToBytes(WithCause(MakeError(1), MakeUriError(2, u"message", u"text", 7, {})));
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(CodesOf(FromBytes(bytes.substr(0, size))).size(), size < endOfFirst ? 0U : 1U) << size;
}

TEST(ErrorBytes, EndAtADamagedRecord) {
  const std::string sound = RecordWith("name\0Avalue\0"s);
  // In turn: a comma in a name, which would split the list of names; an unknown type letter; an
  // overlong UTF-8 form in a wide text; a message that is no UTF-8; and the code 0.
  const std::string damaged[] = {RecordWith("a,b\0Avalue\0"s), RecordWith("name\0Xvalue\0"s),
                                 RecordWith("name\0W\xC0\x80\0"s), "\x09\0\0\0\0\0\0\0\0\0\0\0\xFF\0\0"s,
                                 "\0\0\0\0\0\0\0\0\0\0\0\0m\0\0"s};
  for (const std::string& record : damaged)
    EXPECT_THAT(CodesOf(FromBytes("\x01" + sound + record + sound)), ElementsAre(9));
  // The record is sound, but the first byte is not 1, so nothing is read.
  EXPECT_THAT(CodesOf(FromBytes("\x02" + sound)), IsEmpty());
}

}  // namespace
}  // namespace Common
