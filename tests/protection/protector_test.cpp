/*
 * Checks that protectors without special factories are transparent, and that given factories are
 * really used. One shared routine puts a protector through its identity, an inclusion, an
 * exclusion and a protection, with a fake input at the far end. The tests pass it protectors built
 * in different ways, the last with factories that count their calls.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protection/customizable_protector.h"
#include "protection/delegating_selection.h"
#include "protection/dummy_protector.h"
#include "protection/null_protection.h"
#include "tests/protection/fake_selection.h"
#include "tests/support/errors.h"
#include "tests/support/fake_registry.h"
#include "tests/support/manual_action.h"
#include "tests/support/recording_handler.h"
#include "tests/support/units.h"

namespace Vosk::Pvx {
namespace {

using testing::ElementsAre;

// Serves as either kind of factory and adds to a counter outside itself, because the protector
// takes ownership of the factory and the test needs the number afterwards.
class CountingFactory final : public SelectionFactory, public ProtectionFactory {
 public:
  explicit CountingFactory(int& made) : made_(made) {}

  std::unique_ptr<Selection> CreateSelection(Selection& input) override {
    ++made_;
    return DelegatingSelectionFactory().CreateSelection(input);
  }

  std::unique_ptr<Protection> CreateProtection() override {
    ++made_;
    return std::make_unique<NullProtection>();
  }

 private:
  int& made_;
};

class Protectors : public testing::Test {
 protected:
  /// It has our id and pattern, its selection leads to the input, and its protection succeeds at once.
  void ExpectTransparent(Protector& protector) {
    EXPECT_EQ(protector.GetId(), id);
    EXPECT_EQ(protector.GetItemTypePattern(), pattern);

    Testing::ManualAction completion;
    Testing::FakeSelection input(completion);
    const auto selection = protector.CreateSelection(input);
    Testing::RecordingHandler included;
    // Here Cancel is only counted and does not finish the step, so the action can still complete
    // with 7 below. That shows both the cancel and the result passing through.
    selection->Include(key, unit, included)->Cancel();
    EXPECT_EQ(completion.cancels, 1);
    completion.Complete(Testing::MakeError(7));
    EXPECT_THAT(Testing::CodesOf(included.GetResult()), ElementsAre(7));
    // The key is present despite the error, because the fake input records it when called and not
    // when completed.
    EXPECT_THAT(input.included, ElementsAre(key));
    EXPECT_EQ(input.lastUnit, unit);
    EXPECT_TRUE(selection->Contains(key));

    Testing::RecordingHandler excluded;
    EXPECT_NE(selection->Exclude(key, excluded), nullptr);
    completion.Complete();
    EXPECT_EQ(excluded.GetResult(), Common::Success);
    EXPECT_FALSE(selection->Contains(key));

    Testing::RecordingHandler protectedItem;
    // A null job means that nothing is left running, so the handler already has its result when
    // Protect returns.
    EXPECT_EQ(protector.CreateProtection()->Protect(key, unit, protectedItem), nullptr);
    EXPECT_EQ(protectedItem.GetResult(), Common::Success);
  }

  const Common::Guid id{"89ABCDEF-0001-00AB-0011-223344556677"};
  // Compared as a shared pointer, so a protector has to return this very object and not an equal
  // copy.
  const std::shared_ptr<const Kiv::View::Unit> pattern = Testing::Composite().Copy();
  const Zmk::ItemKey key{u"/file", "file"};
  const std::shared_ptr<const Kiv::View::Unit> unit = Testing::Nil().Copy();
};

TEST_F(Protectors, PassSelectionsOnAndProtectNothingByDefault) {
  Testing::FakeRegistry registry;
  ExpectTransparent(*DefaultProtectorFactory().CreateProtector(registry, id, pattern));

  // A null factory is allowed and gives the same pass-through behaviour as the default.
  CustomizableProtector plain(id, pattern, nullptr);
  ExpectTransparent(plain);
}

TEST_F(Protectors, UseTheFactoriesThatTheyAreGiven) {
  int selections = 0;
  int protections = 0;
  CustomizableProtectorAggregator protector(id, pattern, std::make_unique<CountingFactory>(selections),
                                            std::make_unique<CountingFactory>(protections));
  ExpectTransparent(protector);
  // The routine creates one selection and one protection, so each counter must stand at exactly
  // one.
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(protections, 1);
}

}  // namespace
}  // namespace Vosk::Pvx
