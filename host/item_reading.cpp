#include "host/item_reading.h"

#include "kiv/algorithms/utils.h"
#include "kiv/value_getter.h"

namespace Host {
namespace {

using Vosk::Zmk::Item;

template <typename T>
T ReadAttribute(const Item& item, const Kiv::Name& name) {
  const Kiv::View::Unit* attribute = FindAttribute(item, name);
  return attribute ? Kiv::Util::GetValue<T>(*attribute) : T();
}

}  // namespace

std::shared_ptr<const Kiv::View::Unit> MakeOnlyFoldersOptions() {
  Kiv::Construction::UnitFactory& factory = *Kiv::GetViewUnitFactory();
  auto options = factory.CreateComposite();
  Kiv::Util::AddProperty(*options, "OnlyDir", factory.CreateBoolean(true), factory);
  return options;
}

const Kiv::View::Unit* FindAttribute(const Item& item, const Kiv::Name& name) {
  return Kiv::FindMapElement(item.GetAttributes().get(), name);
}

std::uint64_t GetSize(const Item& item) { return ReadAttribute<unsigned long long>(item, "Size"); }

std::int64_t GetModificationTime(const Item& item) { return ReadAttribute<long long>(item, "ModificationTime"); }

bool IsErrorItem(const Item& item) { return item.GetKey().GetType() == "kqz::error"; }

Common::Error GetItemError(const Item& item) { return ReadAttribute<Common::Error>(item, "ErrorItemInfo"); }

}  // namespace Host
