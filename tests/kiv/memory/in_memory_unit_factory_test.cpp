#include "kiv/memory/in_memory_unit_factory.h"

#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "kiv/memory/static_instance.h"
#include "kiv/value_getter.h"
#include "tests/kiv/samples.h"
#include "tests/support/allocations.h"

namespace Kiv {
namespace {

using Testing::Tree;

TEST(InMemoryUnitFactory, AllocatesOnceForAScalarAndOnceForItsProperty) {
  Construction::InMemoryUnitFactory factory;
  const Tree attributes = Testing::Composite({{"First", 1}});
  const Testing::AllocationCounter allocations;
  Util::AddProperty(*attributes, "ANameTooLongToBeStoredWithinAString", factory.CreateQWord(1), factory);
  EXPECT_EQ(allocations.GetCount(), 2);
}

TEST(InMemoryUnitFactory, DetachesFailuresAndSharesSuccesses) {
  const Common::Error failure =
      Common::WithCause({7, u"outer", Common::SourceFile{"file", 100}.At("Function", 3)}, Testing::MakeError(8));
  const Tree unit = Construction::CreateInMemoryUnitFactory()->CreateError(failure);
  const Common::Error& stored = Util::GetValue<Common::Error>(unit);
  EXPECT_NE(stored.GetInfo(), failure.GetInfo());
  EXPECT_NE(stored.GetSubError().GetInfo(), failure.GetSubError().GetInfo());
  EXPECT_EQ(Testing::CodesOf(stored), Testing::CodesOf(failure));
  EXPECT_EQ(stored.GetMessage(), u"outer");
  EXPECT_EQ(stored.GetLocation().LineTag, 103U);

  for (const Common::Error& success : {Common::Success, Common::MakeTraceLevelError(0, u"fine", {})})
    EXPECT_EQ(Util::GetValue<Common::Error>(Tree(success)).GetInfo(), success.GetInfo());
}

TEST(InMemoryUnitFactory, MakesNoTraitOrPropertyWithoutAUnit) {
  Construction::UnitFactory& factory = DefaultUnitFactory();
  std::unique_ptr<Construction::Unit> none;
  Testing::ExpectRaised(0xFA000B, "trait_holder:TraitHolder", [&] { return factory.CreateTrait("a", none); });
  Testing::ExpectRaised(0xFA000B, "property_holder:PropertyHolder", [&] { return factory.CreateProperty("a", none); });
}

TEST(StaticInstance, TriesAgainUntilTheCreatorSucceeds) {
  static int calls;
  calls = 0;
  Util::StaticInstance instance([]() -> std::unique_ptr<Construction::Unit> {
    if (++calls == 1)
      throw std::runtime_error("not yet");
    return calls == 2 ? nullptr : DefaultUnitFactory().CreateSDWord(calls);
  });
  EXPECT_THROW(instance.Get(), std::runtime_error);
  EXPECT_EQ(instance.Get(), nullptr);
  EXPECT_EQ(Util::GetValue<int>(*instance.Get()), 3);
  EXPECT_EQ(Util::GetValue<int>(*instance.Get()), 3);
}

TEST(StaticInstance, RacingThreadsGetTheSameUnitAndTheSameDefaultFactory) {
  static std::latch* bothCreating;
  std::latch latch(2);
  bothCreating = &latch;
  Util::StaticInstance instance([] {
    bothCreating->arrive_and_wait();
    return DefaultUnitFactory().CreateNil();
  });

  const auto get = [&] { return std::pair(instance.Get(), &DefaultUnitFactory()); };
  decltype(get()) theirs;
  std::thread other([&] { theirs = get(); });
  const auto ours = get();
  other.join();
  EXPECT_NE(ours.first, nullptr);
  EXPECT_EQ(ours, theirs);
}

}  // namespace
}  // namespace Kiv
