#include "items/error_item.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kiv/value_getter.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/scoped_language.h"
#include "tests/support/units.h"

namespace Vosk::Pvx {
namespace {

using testing::ElementsAre;

TEST(ErrorItem, CarriesTheErrorWithItsCausesUnderAFixedKey) {
  const Common::Error error = Common::WithCause(Testing::MakeError(7), Testing::MakeError(8));
  const Zmk::ItemKey parent(u"/folder", "dir");
  const auto item = MakeErrorItem(error, {parent}, Testing::Factory());

  EXPECT_EQ(item->GetKey(), Zmk::ItemKey(u"KQZ_ERROR", "kqz::error"));
  EXPECT_THAT(item->GetParents(), ElementsAre(parent));
  const auto attributes = item->GetAttributes();
  ASSERT_EQ(Testing::Tree(*attributes), Testing::Composite({{"ErrorItemInfo", error}}));
  const Kiv::View::Unit& info = Kiv::Util::FindConstProperty(*attributes, "ErrorItemInfo")->GetUnit();
  EXPECT_THAT(Testing::CodesOf(Kiv::Util::GetValue<Common::Error>(info)), ElementsAre(7, 8));
}

TEST(ErrorItem, IsNamedInTheHostsLanguageOrElseInEnglish) {
  static constexpr Host::TextBundle GERMAN({{Common::TextId{0x1890}, u"Fehler"}});
  for (const auto& [bundle, name] : {std::pair(&GERMAN, u"Fehler"), std::pair(&Testing::NO_TEXTS, u"Error")}) {
    const Testing::ScopedLanguage language(*bundle);
    const auto item = MakeErrorItem(Testing::MakeError(7), {}, Testing::Factory());
    EXPECT_EQ(item->GetName().GetText(), name);
    EXPECT_EQ(item->GetUriName(), u"Error");
  }
}

}  // namespace
}  // namespace Vosk::Pvx
