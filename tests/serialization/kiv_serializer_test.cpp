/*
 * Drives the serializer that builds a KIV unit tree and compares the result with a compact text
 * form. Play turns a short script into begin, end and value calls, and Show prints the delivered
 * tree, so most expectations are pairs of strings. A value or object at the outermost level is
 * delivered to the fixture's output as soon as it is complete. Other tests cover traits, copied
 * units, misuse, failed objects and lack of memory.
 */
#include "serialization/kiv_serializer.h"

#include <limits>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kiv/algorithms/equality.h"
#include "kiv/algorithms/utils.h"
#include "kiv/memory/in_memory_unit_factory.h"
#include "kiv/processors.h"
#include "kiv/visitors.h"
#include "serialization/containers.h"
#include "tests/kiv/samples.h"
#include "tests/support/allocations.h"
#include "tests/support/errors.h"
#include "tests/support/trace_log.h"

namespace Serialization {
namespace {

using Kiv::Serialization::KivAwareSerializer;
using Testing::ErrorThrownBy;
using UnitPtr = std::unique_ptr<Kiv::Construction::Unit>;
using namespace std::string_literals;

constexpr Common::ErrorCode NULL_ARGUMENT = 0xFA000B;
constexpr Common::ErrorCode UNEXPECTED_NODE = 0xFA0019;

/// The tree on one line: `[element ...]`, `{name=unit ...}`, a string, a u64 after `#`, or `nil`; then `<trait=unit>`s.
std::string Show(const Kiv::View::Unit& unit) {
  std::string members;
  const auto add = [&](const std::string& member) { members += (members.empty() ? "" : " ") + member; };

  // Stays "?" for kinds that are not handled below, so an unexpected kind shows up in the
  // comparison instead of vanishing.
  std::string text = Kiv::AsKind<Kiv::KIND_NIL>(unit) ? "nil" : "?";
  if (const auto* string = Kiv::AsValue<Common::String>(unit))
    text = Common::MakeUtf8String(string->Get().c_str());
  if (const auto* number = Kiv::AsValue<unsigned long long>(unit))
    text = "#" + std::to_string(number->Get());
  if (const auto* array = Kiv::AsArray(unit)) {
    Kiv::ForEach(*array, [&](const Kiv::View::Unit& element) { add(Show(element)); });
    text = "[" + members + "]";
  }
  if (const auto* composite = Kiv::AsComposite(unit)) {
    Kiv::ForEach(*composite, [&](const Kiv::View::Property& property) {
      add(property.GetName().GetText() + "="s + Show(property.GetUnit()));
    });
    text = "{" + members + "}";
  }
  // Traits come last and are printed for units of any kind, with their values shown recursively,
  // since a trait's value is a unit too.
  Kiv::ForEach(unit.GetTraits(), [&](const Kiv::View::Trait& trait) {
    text += "<"s + trait.GetName().GetText() + "=" + Show(trait.GetValue()) + ">";
  });
  return text;
}

/// Makes the calls of a script: `name(` begins an object, `)` ends one and `name=text` writes a string.
void Play(Serializer& serializer, const std::string& script) {
  std::istringstream words(script);
  // Words are split at blanks, so a text cannot contain one and each call needs its own word. A
  // script may leave objects open; the next script on the same serializer carries on inside them.
  for (std::string word; words >> word;) {
    const std::size_t mark = word.find_first_of("()=");
    // A closing word has no name, so EndObject gets an empty one and the serializer must know by
    // itself which object ends. The word "=1" likewise writes a value with an empty name.
    const MetaInfo info(word.substr(0, mark));
    if (word[mark] == '(')
      serializer.BeginObject(info);
    else if (word[mark] == ')')
      serializer.EndObject(info);
    else
      serializer.SerializeNarrowString(info, word.substr(mark + 1));
  }
}

TraitList MakeTraits(std::initializer_list<MetaInfoTrait> traits) {
  return std::make_shared<std::vector<MetaInfoTrait>>(traits);
}

class KivSerializer : public testing::Test {
 protected:
  // Each new serializer starts without a result, even though the output is shared: the script "o(
  // a=1" is expected to show no output right after a row that delivered a tree.
  void Restart() { serializer = CreateKIVSerializer(factory, &output); }
  std::string ShowOutput() const { return output ? Show(*output) : "no output"; }

  Kiv::Construction::UnitFactory& factory = Kiv::DefaultUnitFactory();
  UnitPtr output;
  // Declared after the output because it is created with the output's address.
  std::unique_ptr<Serializer> serializer = CreateKIVSerializer(factory, &output);
};

TEST_F(KivSerializer, WritesEachValueAsAUnitOfItsKind) {
  const MetaInfo info("Root");
  const Common::Guid guid("89ABCDEF-0001-00AB-0011-223344556677");
  const Common::Error error = Testing::MakeError(0x123);
  // Holds three bytes but declares a size of two, so only 1 and 2 may be written.
  const SharedBuffer buffer{boost::shared_array<std::uint8_t>(new std::uint8_t[]{1, 2, 3}), 2};
  constexpr std::uint64_t LARGEST = std::numeric_limits<std::uint64_t>::max();
  constexpr std::int64_t SMALLEST = std::numeric_limits<std::int64_t>::min();
  // Checks two things: that the call returns the serializer itself, which makes chaining possible,
  // and that the output now equals the expected unit. Each outermost value replaces the one before
  // it.
  const auto wrote = [&](const Serializer& result, const UnitPtr& expected) {
    return &result == serializer.get() && Kiv::Util::AreUnitsEqual(*output, *expected);
  };

  EXPECT_TRUE(wrote(serializer->SerializeBool(info, true), factory.CreateBoolean(true)));
  EXPECT_TRUE(wrote(serializer->SerializeUInt8(info, 200), factory.CreateByte(200)));
  EXPECT_TRUE(wrote(serializer->SerializeUInt16(info, 60000), factory.CreateWord(60000)));
  EXPECT_TRUE(wrote(serializer->SerializeInt16(info, -300), factory.CreateSWord(-300)));
  EXPECT_TRUE(wrote(serializer->SerializeUInt32(info, 70000), factory.CreateDWord(70000)));
  EXPECT_TRUE(wrote(serializer->SerializeInt32(info, -70000), factory.CreateSDWord(-70000)));
  EXPECT_TRUE(wrote(serializer->SerializeUInt64(info, LARGEST), factory.CreateQWord(LARGEST)));
  EXPECT_TRUE(wrote(serializer->SerializeInt64(info, SMALLEST), factory.CreateSQWord(SMALLEST)));
  EXPECT_TRUE(wrote(serializer->SerializeDouble(info, 0.1), factory.CreateDouble(0.1)));
  EXPECT_TRUE(wrote(serializer->SerializeGuid(info, guid), factory.CreateGuid(guid)));
  EXPECT_TRUE(wrote(serializer->SerializeError(info, error), factory.CreateError(error)));
  EXPECT_TRUE(wrote(serializer->SerializeString(info, u"a\0b"s), factory.CreateString(u"a\0b"s)));
  // A narrow string ends at its first zero and is read as UTF-8, leaving only the one letter,
  // whereas the wide string above keeps its zero and what follows.
  EXPECT_TRUE(wrote(serializer->SerializeNarrowString(info, "\xc3\xa4\0b"s), factory.CreateString(u"\u00e4")));
  EXPECT_TRUE(wrote(serializer->SerializeBlob(info, {4, 5}), factory.CreateBlob({4, 5})));
  EXPECT_TRUE(wrote(serializer->SerializeBuffer(info, buffer), factory.CreateBlob({1, 2})));
  EXPECT_TRUE(wrote(serializer->SerializeBuffer(info, {}), factory.CreateBlob({})));
}

TEST_F(KivSerializer, HasNoBytesToGive) {
  Play(*serializer, "o( a=1 )");
  // Starts with one byte so that the test notices if the vector is left untouched instead of being
  // emptied.
  std::vector<std::uint8_t> bytes{1};
  serializer->GetBytes(bytes);
  EXPECT_THAT(bytes, testing::IsEmpty());
  const SharedBuffer buffer = serializer->GetBuffer();
  EXPECT_EQ(buffer.data.get(), nullptr);
  EXPECT_EQ(buffer.size, 0U);
}

// The first member sets the shape. An unnamed value or a container in first place stands for the
// whole object, and later members replace it: "o( list( item=1 ) a=2 b=3 )" ends as 3. If a named
// member comes first, the object is a composite and a later container keeps its name. Repeating a
// name overwrites the earlier value.
TEST_F(KivSerializer, ShapesAnObjectByItsNameAndMembers) {
  // Some object names are special, and case matters: "vector" gives an array, "Vector" a
  // composite. ClassID and an object named Object merge, in either order, only if they are the
  // sole members; a third member restores the composite. For pointers and optionals the value
  // takes the object's place and the marks become traits, so "raw_ptr( ptr_mark=m )", having no
  // value, becomes nil with two traits.
  const std::pair<const char*, const char*> cases[] = {
      {"o( )", "{}"},
      {"o( b=1 a=2 b=3 )", "{a=2 b=3}"},
      {"o( inner( a=1 ) set( ) )", "{inner={a=1} set=[]<IsContainer=set>}"},
      {"o( a=1", "no output"},
      {"o( a=1 ) p( b=2 )", "{b=2}"},

      {"o( =1 )", "1"},
      {"o( list( item=1 ) )", "[1]<IsContainer=list>"},
      {"o( list( item=1 ) a=2 b=3 )", "3"},

      {"vector( item=b other=a item=b )", "[b a b]<IsContainer=vector>"},
      {"map( item( first=k second=v ) )", "[{first=k second=v}]<IsContainer=map>"},
      {"multimap( )", "[]<IsContainer=multimap>"},
      {"Vector( )", "{}"},

      {"o( ClassID=c Object( a=1 ) )", "{a=1}<IsPolymorph=c>"},
      {"o( Object( ) ClassID=c )", "{}<IsPolymorph=c>"},
      {"o( ClassID=c Object=1 )", "{ClassID=c Object=1}"},
      {"o( Class=c Object( ) )", "{Class=c Object={}}"},
      {"o( ClassID=c Object( ) a=1 )", "{ClassID=c Object={} a=1}"},

      {"raw_ptr( ptr_mark=m )", "nil<IsReference=raw_ptr><ptr_mark=m>"},
      {"raw_ptr( ptr_value=1 ptr_mark=m ptr_value=2 ptr_mark=n )", "2<IsReference=raw_ptr><ptr_mark=n>"},
      {"auto_ptr( )", "nil<IsReference=auto_ptr>"},
      {"shared_ptr( ClassID=c any( a=1 ) )", "{a=1}<IsPolymorph=c><IsReference=shared_ptr>"},

      {"optional( is_init=no )", "nil<IsOptional=optional><is_init=no>"},
      {"checked_type( is_init=yes is_null=no value=1 )", "1<IsOptional=checked_type><is_null=no>"},
      {"optional_type( is_null=no value( optional( is_init=yes value=1 ) ) )",
       "{value=1<IsOptional=optional><is_init=yes>}<IsOptional=optional_type><IsRecursive=nil><is_null=no>"},
  };
  for (const auto& [script, tree] : cases) {
    Restart();
    Play(*serializer, script);
    EXPECT_EQ(ShowOutput(), tree) << script;
  }
}

TEST_F(KivSerializer, TurnsVersionsAndMetaTraitsIntoTraits) {
  MetaInfo object("o");
  object.version = 3;
  object.primaryTraits = MakeTraits({{"Is", "StringValue", "T"}, {"Key", "NilValue", ""}});
  // The pair Is=T occurs in both lists but is written once, while Is=U is kept beside it, so
  // duplicates are judged by name and value together.
  object.secondaryTraits = MakeTraits({{"Is", "StringValue", "T"}, {"Is", "StringValue", "U"}});
  MetaInfo field("a");
  // A null name and a null value are written as empty texts, shown as "<=>". The unknown value
  // type adds no trait and leaves an assertion.
  field.secondaryTraits = MakeTraits({{nullptr, "StringValue", nullptr}, {"Odd", "IntValue", "1"}});

  serializer->BeginObject(object).SerializeString(field, u"1").EndObject(MetaInfo("ignored"));

  EXPECT_EQ(ShowOutput(), "{a=1<=>}<Is=T><Is=U><Key=nil><Version=#3>");
  EXPECT_THAT(Testing::TakeAssertions(), testing::ElementsAre(testing::HasSubstr("Unknown trait value type!")));
}

TEST_F(KivSerializer, CopiesUnitsThroughItsKivFace) {
  EXPECT_EQ(serializer->CastTo("PN13Serialization24ContainerAwareSerializerE"), nullptr);
  EXPECT_EQ(serializer->CastTo(nullptr), nullptr);
  // The key is the mangled name of the pointer type Kiv::Serialization::KivAwareSerializer*. Any
  // other key, or a null one, gives a null pointer, so callers have to test the result.
  auto* face = static_cast<KivAwareSerializer*>(serializer->CastTo("PN3Kiv13Serialization18KivAwareSerializerE"));
  ASSERT_EQ(face, serializer.get());

  const UnitPtr source = SerializeToKivUnit(std::vector{"x"s}, factory);
  Play(*face, "o(");
  face->SerializeUnit(MetaInfo("a"), source.get());
  // A null unit is accepted and written as nil, with the trait IsEmpty to tell it from a real nil.
  face->SerializeUnit(MetaInfo("b"), nullptr);
  Play(*face, ")");
  EXPECT_EQ(ShowOutput(), "{a=[x]<IsContainer=vector> b=nil<IsEmpty=nil>}");

  Restart();
  face = static_cast<KivAwareSerializer*>(serializer.get());
  for (const Testing::Tree& traitsOf : {Testing::Nil(), Testing::Nil().With("t")}) {
    // A unit that shows nothing to its reader leaves the copy without a result. This must raise an
    // error whether or not the unit has traits, and nothing may reach the output.
    const Testing::ForeignUnit visitsNothing([](Kiv::View::UnitReader&) {}, traitsOf);
    Testing::ExpectRaised(NULL_ARGUMENT, "copy:CopyUnit", [&] { face->SerializeUnit(MetaInfo("c"), &visitsNothing); });
  }
  EXPECT_EQ(ShowOutput(), "no output");
}

TEST_F(KivSerializer, KnowsTheInnermostObjectAndRefusesToGoBeyondTheOutermost) {
  // The steps build on each other. Writing a=1 does not change the current object, and the last
  // step ends both set and p, which leads back to o.
  const std::pair<const char*, const char*> steps[] = {{"o(", "o"}, {"p( a=1", "p"}, {"set(", "set"}, {") )", "o"}};
  for (const auto& [script, current] : steps) {
    Play(*serializer, script);
    EXPECT_EQ(serializer->GetCurrentMetaInfo().name, current);
  }
  Play(*serializer, ")");

  EXPECT_EQ(ErrorThrownBy([&] { serializer->GetCurrentMetaInfo(); }).GetCode(), UNEXPECTED_NODE);
  EXPECT_EQ(ErrorThrownBy([&] { Play(*serializer, ")"); }).GetCode(), UNEXPECTED_NODE);
  // Going beyond the outermost object throws but does no lasting harm: the next object is still
  // delivered.
  Play(*serializer, "next( )");
  EXPECT_EQ(ShowOutput(), "{}");
}

TEST_F(KivSerializer, NamesAnUnexpectedChild) {
  // No closing word is needed, because a pointer refuses a stray value at the moment it is
  // written.
  const Common::Error pointer = ErrorThrownBy([&] { Play(*serializer, "raw_ptr( stray=1"); });
  EXPECT_EQ(pointer.GetCode(), UNEXPECTED_NODE);
  EXPECT_EQ(pointer.GetLocation().LineTag, 0x5e4fae3e3f78d516U);
  EXPECT_EQ(pointer.GetMessage(), u"The pointer 'raw_ptr' cannot have the member 'stray'.");

  // The raw_ptr from above is still open, so this optional begins inside it. Beginning it is not
  // refused, and the error names the innermost object.
  const Common::Error optional = ErrorThrownBy([&] { Play(*serializer, "optional( stray=1"); });
  EXPECT_EQ(optional.GetCode(), UNEXPECTED_NODE);
  EXPECT_EQ(optional.GetLocation().LineTag, 0x5e4fae3e3f78d581U);
  EXPECT_EQ(optional.GetMessage(), u"The optional 'optional' cannot have the member 'stray'.");
}

TEST_F(KivSerializer, DeliversNothingOnceAnObjectHasFailedToEnd) {
  // The first two rows lack ptr_mark and is_init, which is noticed only when the object ends. In
  // the third, the pointer accepts the beginning of stray and refuses it at its end.
  const std::pair<const char*, Common::ErrorCode> cases[] = {
      {"o( a=1 raw_ptr( ptr_value=1 )", NULL_ARGUMENT},
      {"o( a=1 optional( value=1 )", NULL_ARGUMENT},
      {"raw_ptr( ptr_mark=m stray( a=1 )", UNEXPECTED_NODE},
  };
  for (const auto& [script, code] : cases) {
    Restart();
    EXPECT_EQ(ErrorThrownBy([&, failing = script] { Play(*serializer, failing); }).GetCode(), code) << script;
    // Two objects are open when the failure occurs, so three more ends go past the outermost one.
    // Each must throw, so that the outer object is never delivered without the part that failed.
    for (int again = 0; again < 3; ++again)
      EXPECT_EQ(ErrorThrownBy([&] { Play(*serializer, ")"); }).GetCode(), UNEXPECTED_NODE) << script;
    EXPECT_EQ(ShowOutput(), "no output") << script;
  }
}

TEST_F(KivSerializer, SerializeVectorThrowsWhatAnEndThrows) {
  Play(*serializer, "raw_ptr(");
  // The vector begins inside the pointer without complaint and is refused when it ends, so
  // SerializeVector must let an error from EndObject reach its caller.
  const auto write = [&] { SerializeVector(*serializer, MetaInfo("stray"), std::vector{"a"s}); };
  EXPECT_EQ(ErrorThrownBy(write).GetCode(), UNEXPECTED_NODE);
}

TEST_F(KivSerializer, SerializeToKivUnitWritesAListAsAMarkedArray) {
  EXPECT_EQ(Show(*SerializeToKivUnit(std::vector<Common::String>{}, factory)), "[]<IsContainer=vector>");
  EXPECT_EQ(Show(*SerializeToKivUnit(std::vector{u"b"s, u"a"s, u"b"s}, factory)), "[b a b]<IsContainer=vector>");
  // Narrow strings are taken as UTF-8, so the two bytes come back as the same letter.
  EXPECT_EQ(Show(*SerializeToKivUnit(std::vector{"\xc3\xa4"s}, factory)), "[\xc3\xa4]<IsContainer=vector>");
}

TEST_F(KivSerializer, SerializeToKivUnitThrowsWheneverMemoryRunsOut) {
  // Strings of this length need heap memory of their own, which adds further allocations that can
  // fail.
  const std::vector<std::string> list(6, "long enough to be allocated");
  // Round n makes the nth allocation fail. A std::bad_alloc moves on to the next one, until a
  // round finishes without an exception.
  for (std::int64_t nth = 1;; ++nth) {
    const Testing::AllocationFault fault(nth);
    try {
      output = SerializeToKivUnit(list, factory);
    } catch (const std::bad_alloc&) {
      continue;
    }
    // Reaching this line means nothing was thrown. If the fault has fired all the same, the
    // failure was swallowed and the tree may be incomplete.
    ASSERT_FALSE(fault.HasFired()) << "allocation " << nth << " failed unnoticed";
    break;
  }
  EXPECT_EQ(Kiv::GetArraySize(*output), list.size());
}

}  // namespace
}  // namespace Serialization
