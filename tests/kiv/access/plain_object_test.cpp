#include "kiv/access/plain_object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/kiv/samples.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Kiv {
namespace {

using Testing::Composite;
using Testing::ErrorThrownBy;
using Testing::Factory;
using Testing::Tree;

ConstructionContext ContextOf(std::unique_ptr<Construction::Unit> unit, Construction::UnitFactory* factory,
                              ErrorHandler* handler = nullptr) {
  return {unit, factory, handler};
}

TEST(BaseObject, KeepsTheTreeAliveAndCopiesItsOwnBranch) {
  std::optional context = ContextOf(Composite({{"part", Tree(1).With("Is")}}).Copy(), &Factory());
  const std::weak_ptr<Construction::Unit> tree = context->unit;
  std::optional<BaseObject> whole(*context);
  context->Branch = &Util::GetProperty(*context->unit, "part")->GetUnit();
  std::optional<BaseObject> part(*context);
  context.reset();

  EXPECT_EQ(&whole->Branch(), tree.lock().get());
  whole.reset();
  EXPECT_EQ(Tree(part->CopyUnit()), Tree(1).With("Is"));
  part.reset();
  EXPECT_TRUE(tree.expired());
}

TEST(BaseObject, SaysWhichPartItLacks) {
  const auto expectLacks = [](const std::string& function, auto call) {
    Testing::ExpectRaised<Common::Error>(ErrorCode::General, "plain_object:" + function, call);
  };
  BaseObject object(ContextOf(nullptr, &Factory()));
  expectLacks("Factory", [] { return BaseObject(ContextOf(nullptr, nullptr)).CopyUnit(); });
  expectLacks("Branch", [&] { return object.CopyUnit(); });
  expectLacks("DefaultValue", [&] { object.DefaultValue(); });

  static const Tree DEFAULT = 7;
  object.SetDefaultValueGetter([]() -> const View::Unit& { return DEFAULT; });
  EXPECT_EQ(&object.DefaultValue(), &*DEFAULT);
}

TEST(BaseObject, ThrowsEveryReportUnlessItIsGivenAHandler) {
  ThrowingErrorHandler own;
  ConstructionContext context = ContextOf(nullptr, nullptr, &own);
  EXPECT_EQ(&BaseObject(context).GetErrorHandler(), &own);

  context.ErrorHandler = nullptr;
  ErrorHandler& handler = BaseObject(context).GetErrorHandler();
  const Common::Error missing = ErrorThrownBy([&] { handler.PropertyNotFound("a"); });
  EXPECT_EQ(missing.GetCode(), ErrorCode::PropertyNotFound);
  EXPECT_EQ(missing.GetMessage(), u"The object has no property 'a'.");
  EXPECT_EQ(ErrorThrownBy([&] { handler.PropertyTypeMismatch("a", KIND_ARRAY, KIND_NIL); }).GetMessage(),
            u"Property 'a' should be of type 'array', not of type 'nil'.");
  EXPECT_EQ(Testing::CodesOf(ErrorThrownBy([&] { handler.PropertyProcessingError("a", missing); })),
            (std::vector{ErrorCode::General, ErrorCode::PropertyNotFound}));
}

}  // namespace
}  // namespace Kiv
