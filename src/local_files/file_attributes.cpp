#include "local_files/file_attributes.h"

#include <utility>
#include <vector>

#include <boost/variant/get.hpp>

#include "kiv/algorithms/utils.h"
#include "local_files/attribute_names.h"
#include "local_files/resolve_properties.h"
#include "vfs/error_codes.h"

namespace PvxFileItemProvider {
namespace {

namespace Files = FileManagement::Addon;
using Kiv::Construction::Unit;
using Kiv::Construction::UnitFactory;
using Kiv::Util::AddProperty;

// The host's map is searched by `std::string`, and making one for each item would allocate.
const std::string MODIFICATION_TIME = Files::PROPERTY_MODIFICATION_TIME;
const std::string SIZE = Files::PROPERTY_SIZE;
const std::string VOLUME_LABEL = Files::PROPERTY_VOLUME_LABEL;

/// Zero or empty when the property cannot be read, is missing or has another type.
template <typename T>
T GetProperty(const VfsEntry& entry, const std::string& name) {
  Files::VfsProperties properties;
  if (entry.GetProperties(properties).Failed())
    return T();
  const auto found = properties.find(name);
  T* value = found == properties.end() ? nullptr : boost::get<T>(&found->second);
  return value ? std::move(*value) : T();
}

constexpr auto& GetStringProperty = GetProperty<Common::String>;
constexpr auto& GetUnsignedProperty = GetProperty<std::uint64_t>;
constexpr auto& GetSignedProperty = GetProperty<std::int64_t>;

void AddStringAttribute(UnitFactory& factory, Unit& attributes, const Kiv::Name& name, const Common::String& value) {
  AddProperty(attributes, name, factory.CreateString(value), factory);
}

bool IsMediumReady(VfsEntry& volume) {
  try {
    const auto listing = RequireListing(OpenEntryListing(volume));
    const auto current = listing->GetCurrent();
    const bool moved = listing->MoveNext();
    // A listing may start on its first entry or before it.
    return current || (moved && listing->GetCurrent());
  } catch (const Common::Error& error) {
    if (error.HasCodeInChain(Files::ERROR_MEDIUM_NOT_READY))
      return false;
    throw;
  }
}

}  // namespace

std::unique_ptr<Unit> BuildFileAttributes(const FileItemContext& context, const ItemKey& itemKey,
                                          const std::shared_ptr<VfsEntry>& entry, const ItemKey& secondKey) {
  UnitFactory& factory = *context.unitFactory;
  auto attributes = factory.CreateComposite();
  std::vector<Common::String> names;
  names.push_back(GetEntryName(*entry));

  AddProperty(*attributes, ATTRIBUTE_MODIFICATION_TIME,
              factory.CreateSQWord(GetSignedProperty(*entry, MODIFICATION_TIME)), factory);
  AddProperty(*attributes, ATTRIBUTE_SIZE, factory.CreateQWord(GetUnsignedProperty(*entry, SIZE)), factory);
  if (const Common::String label = GetStringProperty(*entry, VOLUME_LABEL); !label.empty())
    AddStringAttribute(factory, *attributes, ATTRIBUTE_VOLUME_LABEL, label);

  if (std::uint32_t kind = 0; !entry->GetKind(kind).Failed()) {
    AddProperty(*attributes, ATTRIBUTE_FILE_TYPE, factory.CreateDWord(kind), factory);
    if (kind == Files::ENTRY_KIND_REMOVABLE_VOLUME)
      AddProperty(*attributes, ATTRIBUTE_MEDIA_IS_READY, factory.CreateBoolean(IsMediumReady(*entry)), factory);
  }
  if (Common::String path; !entry->GetNativePath(path).Failed())
    AddStringAttribute(factory, *attributes, ATTRIBUTE_NATIVE_PATH, path);
  SetAlternativeNamesProperty(*attributes, names, &factory);

  context.strategy->BuildAttributes(itemKey, secondKey, attributes, &factory);
  return attributes;
}

}  // namespace PvxFileItemProvider
