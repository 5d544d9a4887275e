/*
 * Uses the input as a path into a small unit tree, first for two lookups and then for a put, each
 * of which may fail with an error. It then takes the same text as a name and requires a value put
 * under it to be found again.
 */
#include <memory>

#include "kiv/access/path_utils.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/units.h"

namespace {

using Testing::Array;
using Testing::Composite;
using Testing::Require;
using Testing::Tree;

template <typename Operation>
bool Succeeds(Operation operation) {
  try {
    operation();
    // Only a Common::Error counts as a failure; an exception of another type leaves the target and
    // ends the run.
    return true;
  } catch (const Common::Error&) {
    return false;
  }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Tree SAMPLE =
      Composite({{"a", Composite({{"b", 1}}).With("t", Array({2}))}, {"l", Array({Composite()})}});
  static const Tree VALUE = u"value";
  const Common::String text = Testing::AsText(data, size);
  // The put below may change the tree, so each run works on its own copy of the static sample.
  const std::shared_ptr<Kiv::Construction::Unit> root = SAMPLE.Copy();

  Succeeds([&] { Kiv::Util::FindConstUnitByPath(text, root.get()); });
  Succeeds([&] { Kiv::Util::FindUnitByPath(text, root.get()); });
  if (!Succeeds([&] { Kiv::Util::PutUnitInLocation(root, *VALUE, text, Testing::Factory()); })) {
    Require(Kiv::Util::FindConstUnitByPath(u".a.b", root.get()) && Kiv::Util::FindConstUnitByPath(u".l.0", root.get()),
            "a put that fails removes nothing");
  }

  // "&" has no escape, so only a name without it is sure to be reached.
  const Kiv::Name name(text);
  if (!name.IsEmpty() && text.find(u'&') == Common::String::npos) {
    const Common::String path = Kiv::Util::MakeChildPath(u".new", name);
    // With no root given, the put has to build the tree and return it.
    const auto tree = Kiv::Util::PutUnitInLocation(nullptr, *VALUE, path, Testing::Factory());
    const Kiv::View::Unit* found = Kiv::Util::FindConstUnitByPath(path, tree.get());
    Require(found && *found == VALUE, "a value that was put under a name is found there");
  }
  return 0;
}
