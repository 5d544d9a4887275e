#include "kiv/visitors.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kiv/types_mismatch.h"
#include "kiv/value_getter.h"
#include "tests/kiv/samples.h"
#include "tests/support/trace_log.h"

namespace Kiv {
namespace {

using Testing::ExpectTypeMismatch;
using Testing::Tree;

TEST(Visitors, MeetTheOneValueOfTheUnitInEveryFace) {
  const std::vector<Tree> units = Testing::OneOfEachKind();
  Common::String names;
  for (KindIndex kind = 0; kind < units.size(); ++kind) {
    std::vector<std::pair<KindIndex, const void*>> visits;
    const auto record = [&]<typename Face>(Face& value) { visits.emplace_back(Face::KIND, &value); };
    VisitValue<const View::Unit>(*units[kind], record);
    VisitValue<Modification::Unit>(*units[kind], record);
    VisitValue<Construction::Unit>(*units[kind], record);

    ASSERT_EQ(visits.size(), 3U);
    EXPECT_THAT(visits, testing::Each(testing::Pair(kind, visits[0].second)));
    EXPECT_EQ(Util::GetValueTypeIndex(units[kind]), kind);
    names += Util::GetValueTypeName(kind) + u' ';
  }
  EXPECT_EQ(names + Util::GetValueTypeName(KIND_NONE),
            u"nil boolean byte sbyte word sword dword sdword qword sqword double blob guid string error array "
            u"composite 17");
}

TEST(Visitors, ThatRejectAKindThrowAPlainError) {
  Construction::ArrayVisitor arrays;
  Construction::CompositeVisitor composites;
  Testing::Array()->Accept(arrays);
  Testing::Composite()->Accept(composites);
  ExpectTypeMismatch<Common::Error>(u"array", u"composite", [&] { Testing::Composite()->Accept(arrays); });
  ExpectTypeMismatch<Common::Error>(u"composite", u"nil", [&] { Testing::Nil()->Accept(composites); });
}

TEST(ValueGetter, ReadsItsOwnKindOnly) {
  const Tree text = u"text";
  const Common::String failSafe;
  EXPECT_TRUE(Util::GetValue<bool>(Tree(true)));
  EXPECT_EQ(&Util::GetValue<Common::String>(text), &AsValue<Common::String>(*text)->Get());
  EXPECT_EQ(Util::GetValueOr(text, failSafe), u"text");
  EXPECT_EQ(&Util::GetValueOr(Tree(1), failSafe), &failSafe);
  EXPECT_EQ(Util::GetValueOr(Tree(1U), 7), 7);
  ExpectTypeMismatch<ModuleError>(u"boolean", u"string", [&] { return Util::GetValue<bool>(text); });
}

TEST(TypeMismatch, LeavesTheStackInTheTrace) {
  const Common::Error error = Util::Detail::MakePropertyTypeMismatchError("Size", KIND_ARRAY, KIND_NONE);
  EXPECT_EQ(error.GetCode(), 0xFA000AU);
  EXPECT_EQ(error.GetMessage(), u"Property 'Size' should be of type 'array', not of type '17'.");

  const std::vector<Testing::TraceRecord> traces = Testing::TakeTraces();
  ASSERT_GT(traces.size(), 1U);
  EXPECT_LE(traces.size(), 33U);
  EXPECT_THAT(traces, testing::Each(testing::Field(&Testing::TraceRecord::level, 2)));
  EXPECT_EQ(traces[0].text, "Stack logging from 'Kiv::Util::Detail::MakePropertyTypeMismatchError'");
  for (std::size_t frame = 0; frame + 1 < traces.size(); ++frame)
    EXPECT_THAT(traces[frame + 1].text, testing::StartsWith("Stack frame " + std::to_string(frame) + ": '"));
}

}  // namespace
}  // namespace Kiv
