#include <cerrno>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "common/error_codes.h"
#include "common/format_text.h"
#include "common/text_bundle.h"
#include "tests/support/scoped_language.h"

namespace Common {
namespace {

TEST(FormatText, FillsPlaceholdersUntilOneHasNoArgument) {
  const struct {
    String format, result;
  } cases[] = {{u"{1}{0} {00}", u"{0}BA A"},
               {u"{x} { {} {12 } {{0}", u"{x} { {} {12 } {A"},
               {u"{0} {5} {0}", u"A {5} {0}"},
               {u"{0}{", u"A{"},
               {u"{1", u"{1"},
               // Numbers past 32 bits name no argument either, however they would wrap.
               {u"{4294967296}{0}", u"{4294967296}{0}"},
               {u"{4294967297}", u"{4294967297}"},
               {u"{18446744073709551617}", u"{18446744073709551617}"}};
  for (const auto& [format, result] : cases)
    EXPECT_EQ(FormatText(format, {u"A", u"{0}B"}), result);
}

TEST(FormatText, ConvertsNumbersAndUtf8) {
  EXPECT_EQ(FormatText(u"{0} {1}", std::uint32_t{4294967295}, "\xC3\xA9"), u"4294967295 \xE9");
  EXPECT_EQ(FormatText(u"[{0}]", static_cast<const char*>(nullptr)), u"[]");
  EXPECT_EQ(FormatText(static_cast<const char16_t*>(nullptr), String(u"A")), u"");
}

TEST(GetText, FollowsTheLanguageAndLeavesOldTextsValid) {
  static constexpr Host::TextBundle GERMAN({{TEXT_EMPTY_LOCATION, u"Leer."}});
  const char16_t* english = GetText(TEXT_EMPTY_LOCATION);
  const Testing::ScopedLanguage german(GERMAN);

  EXPECT_EQ(StringView(GetText(TEXT_EMPTY_LOCATION)), u"Leer.");
  EXPECT_EQ(StringView(english), u"The location is empty.");
}

// For the thread sanitizer.
TEST(GetText, AnswersFromEitherBundleWhileTheLanguageChanges) {
  const char16_t* english = GetText(TEXT_EMPTY_LOCATION);
  const std::jthread host([] { const Testing::ScopedLanguage none(Testing::NO_TEXTS); });
  const char16_t* text = GetText(TEXT_EMPTY_LOCATION);
  EXPECT_TRUE(text == english || !text);
}

TEST(GetText, AnswersNullForAnIdWithoutAText) {
  // The header, an empty entry, one that is no entry, the midst of the texts, and beyond the end.
  for (const std::uint32_t id : {0x0U, 0x4U, 0x8U, 0x101U, 0x8000U, 0x100000U, 0xFFFFFFFCU})
    EXPECT_EQ(GetText(TextId{id}), nullptr) << id;
}

TEST(GetTextDeathTest, AbortsOnAMissingOrForeignBundle) {
  static constexpr Host::TextBundle FOREIGN({}, TEXT_BUNDLE_STAMP + 1);
  ASSERT_NE(GetText(TEXT_EMPTY_LOCATION), nullptr);
  for (const Host::TextBundle* bundle : {&FOREIGN, static_cast<const Host::TextBundle*>(nullptr)})
    EXPECT_EXIT((Host::SetTextBundle(bundle), Host::AnnounceLanguage()), testing::KilledBySignal(SIGABRT), "");
}

TEST(GetTextDeathTest, AnswersNullAndKeepsAskingUntilThereIsABundle) {
  const auto startWithoutBundle = [] {
    Host::SetTextBundle(nullptr);
    // The host overwrites it when it finds no bundle.
    errno = EDOM;
    const bool nothingYet = !GetText(TEXT_EMPTY_LOCATION) && errno == EDOM;
    Host::SetTextBundle(&Host::ENGLISH_TEXTS);
    std::exit(nothingYet && GetText(TEXT_EMPTY_LOCATION) ? 0 : 1);
  };
  EXPECT_EXIT(startWithoutBundle(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Common
