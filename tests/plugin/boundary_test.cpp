// What a host has compiled in: slots and the types of their operations, layouts, widths and numbers. The stand-in
// shares our headers and moves with them, so no other test would see these change. Each slot's row spells the
// operation's whole type, so a row that no longer fits stops the build. The slots of the unit trees are in
// `tests/kiv/interfaces_test.cpp`.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/core/demangle.hpp>
#include <gtest/gtest.h>

#include "addon/addon.h"
#include "addon/error_codes.h"
#include "addon/loader_provider_client.h"
#include "async/error_codes.h"
#include "async/host_imports.h"
#include "async/service.h"
#include "async/synchronization_callback.h"
#include "common/error_info.h"
#include "common/host_imports.h"
#include "common/unaligned.h"
#include "items/error_codes.h"
#include "items/item_attribute_builder.h"
#include "items/item_iterator.h"
#include "items/item_provider_addon.h"
#include "kiv/access/error_codes.h"
#include "kiv/host_imports.h"
#include "local_files/error_codes.h"
#include "plugin/load_addons.h"
#include "protection/error_codes.h"
#include "protection/protection_addon.h"
#include "serialization/error_codes.h"
#include "tests/support/errors.h"
#include "tests/support/slots.h"
#include "vfs/error_codes.h"
#include "vfs/vfs_accessor.h"
#include "virtual_root/root_key_provider_component.h"

namespace {

namespace Files = FileManagement::Addon;
namespace Pvx = Vosk::Pvx;
namespace Zmk = Vosk::Zmk;
using Testing::DESTRUCTOR;
using Testing::ExpectSlots;
using Testing::Slot;
using Testing::STANDS_FOR;

using JobPointer = std::shared_ptr<Async::Job>;
using SharedUnit = std::shared_ptr<const Kiv::View::Unit>;
using Variant = boost::variant<std::u16string, std::uint64_t, std::uint32_t, std::int64_t, std::int32_t, bool>;

// Names by which the rows and the layouts refer to types that a host has compiled in.
static_assert(STANDS_FOR<Core::ComponentId, std::uint32_t, 4>);
static_assert(STANDS_FOR<Common::ErrorCode, std::uint32_t, 4>);
static_assert(STANDS_FOR<Common::TextReference, std::uint64_t, 8>);
static_assert(STANDS_FOR<std::underlying_type_t<Common::TextId>, std::uint32_t, 4>);
static_assert(STANDS_FOR<Common::String::value_type, char16_t, 2> && std::is_same_v<Common::String, std::u16string>);
static_assert(STANDS_FOR<Common::Guid, Common::GuidTemplate<Common::LittleEndian>, 16>);
static_assert(STANDS_FOR<Zmk::ItemProvider::Options, SharedUnit, 16>);
static_assert(STANDS_FOR<Files::VfsPropertyValue, Variant, 40>);
static_assert(STANDS_FOR<Files::VfsProperties, std::map<std::string, Variant>, 48>);
static_assert(STANDS_FOR<ResourceApi::LanguageCallback, void (*)(), 8>);

// The functions that cross by name. Those of C linkage would still link with another type.
static_assert(std::is_same_v<decltype(LoadAddons), void(Core::AddonRegistrar*)>);
static_assert(std::is_same_v<decltype(Logging_GetTracer), Logging::Tracer*()>);
static_assert(std::is_same_v<decltype(hxq_text_bundle_get_text), const void*()>);
static_assert(std::is_same_v<decltype(GetKivViewUnitFactory), void(Kiv::Construction::UnitFactory**)>);
static_assert(std::is_same_v<decltype(GetAsyncService), void(Async::Service**)>);
static_assert(std::is_same_v<decltype(ResourceApi::SubscribeLanguageEvents), void(void (*)())>);
static_assert(std::is_same_v<decltype(ResourceApi::UnsubscribeLanguageEvents), void(void (*)())>);

TEST(Boundary, TheRuntimeAndTheAddonsKeepTheirSlots) {
  using Common::DynamicCaster, Common::Error, Logging::Tracer;
  using Core::Addon, Core::AddonLoaderProvider, Core::AddonRegistrar, Core::AddonsLoader, Core::ComponentRegistry;
  using Text = void(void*, int, std::uint16_t, std::uint16_t, const char16_t*);
  using ExtendedText = void(void*, int, std::uint16_t, std::uint16_t, const char16_t*, std::uint64_t, std::uint32_t);

  ExpectSlots<Error>({Slot<void()>(&Error::DummyVirtualMethod)});
  ExpectSlots<Tracer>({DESTRUCTOR, Slot<Text>(&Tracer::Trace), Slot<ExtendedText>(&Tracer::TraceEx),
                       Slot<void(void*, int, const Error&)>(&Tracer::TraceError)});
  ExpectSlots<DynamicCaster>({DESTRUCTOR, Slot<void*(const char*)>(&DynamicCaster::CastTo)});
  ExpectSlots<Addon>({DESTRUCTOR, Slot<void*(const char*)>(&Addon::CastTo), Slot<std::string() const>(&Addon::GetName),
                      Slot<std::uint32_t() const>(&Addon::GetNumber),
                      Slot<void(const Core::LoaderProviderSettings&)>(&Addon::SetLoaderProviderClient)});
  ExpectSlots<AddonRegistrar>({Slot<void(std::unique_ptr<Addon>&)>(&AddonRegistrar::RegisterAddon)});
  ExpectSlots<AddonLoaderProvider>(
      {DESTRUCTOR, Slot<std::shared_ptr<AddonsLoader>()>(&AddonLoaderProvider::GetLoader)});
  ExpectSlots<AddonsLoader>({Slot<Error(const Common::String&)>(&AddonsLoader::LoadModule),
                             Slot<void(const Common::String&)>(&AddonsLoader::UnloadModule), DESTRUCTOR});
  ExpectSlots<ComponentRegistry>({DESTRUCTOR, Slot<DynamicCaster*(std::uint32_t)>(&ComponentRegistry::FindComponent)});
}

TEST(Boundary, JobsAndTheServiceKeepTheirSlots) {
  using Async::Action, Async::ActionHandler, Async::Job, Async::Metronome, Async::MetronomeSource, Async::Service,
      Async::Work;
  using Callback = Async::SynchronizationCallback;
  using Environment = Async::ThreadEnvironment;
  using Environments = Async::ThreadEnvironmentProvider;
  using Storage = Async::SynchronizationCallbackStorage;
  using Sharing = JobPointer(const std::shared_ptr<Work>&, ActionHandler&);
  using Taking = JobPointer(std::shared_ptr<Work>&&, ActionHandler&);

  ExpectSlots<Action>({Slot<JobPointer(ActionHandler&)>(&Action::Perform), DESTRUCTOR});
  ExpectSlots<ActionHandler>({Slot<void(const Common::Error&)>(&ActionHandler::Completed), DESTRUCTOR});
  ExpectSlots<Job>({Slot<Async::EntityDescription() const>(&Job::Describe), Slot<std::uint64_t() const>(&Job::GetId),
                    DESTRUCTOR, Slot<void()>(&Job::Cancel)});
  ExpectSlots<Work>({DESTRUCTOR, Slot<Common::Error()>(&Work::Execute), Slot<void()>(&Work::Cancel)});
  ExpectSlots<Service>({DESTRUCTOR, Slot<JobPointer(Work&, ActionHandler&)>(&Service::Execute),
                        Slot<Sharing>(&Service::ExecuteShared), Slot<Taking>(&Service::ExecuteShared),
                        Slot<Environments*()>(&Service::GetThreadEnvironmentProvider),
                        Slot<Storage*()>(&Service::GetSynchronizationCallbackStorage),
                        Slot<MetronomeSource*()>(&Service::GetMetronomeSource)});
  ExpectSlots<Environments>({DESTRUCTOR, Slot<std::shared_ptr<Environment>()>(&Environments::CaptureEnvironment)});
  ExpectSlots<Environment>({DESTRUCTOR, Slot<void()>(&Environment::Enter), Slot<void()>(&Environment::Leave),
                            Slot<void()>(&Environment::Restore)});
  ExpectSlots<Storage>({DESTRUCTOR, Slot<Callback*()>(&Storage::Top), Slot<void(Callback*)>(&Storage::Push),
                        Slot<Callback*()>(&Storage::Pop), Slot<void(void*)>(&Storage::Notify)});
  ExpectSlots<Callback>({DESTRUCTOR, Slot<Callback*()>(&Callback::GetNext), Slot<void(Callback*)>(&Callback::SetNext),
                         Slot<bool(void*)>(&Callback::OnSynchronize)});
  ExpectSlots<MetronomeSource>({DESTRUCTOR, Slot<Metronome*(std::uint32_t)>(&MetronomeSource::GetMetronome)});
  ExpectSlots<Metronome>({Slot<JobPointer(ActionHandler&)>(&Metronome::Perform), DESTRUCTOR});
}

TEST(Boundary, ItemsAndTheirProvidersKeepTheirSlots) {
  using Async::ActionHandler, Zmk::Item, Zmk::ItemConsumer, Zmk::ItemKey, Zmk::ItemType, Zmk::ItemTypeConsumer,
      Zmk::ItemUpdateSubscription;
  using Addon = Zmk::ItemProviderAddOn;
  using Builder = Pvx::ItemAttributeBuilder;
  using Iterator = Pvx::ItemIterator;
  using Provider = Zmk::ItemProvider;
  using RootKeyProvider = Pvx::RootKeyProviderComponent;
  using Subscription = std::unique_ptr<ItemUpdateSubscription>&;
  using Listing = JobPointer(const ItemKey&, const SharedUnit&, ItemConsumer&, ActionHandler&);
  using Subscribing = JobPointer(const ItemKey&, const SharedUnit&, ItemConsumer&, Subscription, ActionHandler&);

  ExpectSlots<Addon>({DESTRUCTOR, Slot<Common::Error(Core::ComponentRegistry&, Provider*&)>(&Addon::GetProvider),
                      Slot<void()>(&Addon::ReleaseProvider)});
  ExpectSlots<Provider>(
      {DESTRUCTOR, Slot<JobPointer(ItemTypeConsumer&, ActionHandler&)>(&Provider::GetItemTypes),
       Slot<Listing>(&Provider::GetItem), Slot<Subscribing>(&Provider::GetItemWithSubscription),
       Slot<JobPointer(const ItemKey&, const Zmk::ItemName&, const SharedUnit&, ItemConsumer&, ActionHandler&)>(
           &Provider::FindChild),
       Slot<Listing>(&Provider::GetChildren), Slot<Subscribing>(&Provider::GetChildrenWithSubscription)});
  ExpectSlots<Item>({DESTRUCTOR, Slot<ItemKey() const>(&Item::GetKey), Slot<Common::String() const>(&Item::GetUriName),
                     Slot<Zmk::ItemName() const>(&Item::GetName), Slot<SharedUnit() const>(&Item::GetAttributes),
                     Slot<std::vector<ItemKey>() const>(&Item::GetParents),
                     Slot<std::unique_ptr<Item>() const>(&Item::Clone)});
  ExpectSlots<ItemConsumer>({DESTRUCTOR, Slot<bool(std::unique_ptr<Item>)>(&ItemConsumer::Consume)});
  ExpectSlots<ItemType>({DESTRUCTOR});
  ExpectSlots<ItemTypeConsumer>({DESTRUCTOR, Slot<bool(const std::shared_ptr<ItemType>&)>(&ItemTypeConsumer::Consume)});
  ExpectSlots<ItemUpdateSubscription>(
      {DESTRUCTOR, Slot<JobPointer(ItemConsumer&, ActionHandler&)>(&ItemUpdateSubscription::GetUpdates)});
  ExpectSlots<Iterator>({DESTRUCTOR, Slot<Common::Error(std::unique_ptr<Item>&)>(&Iterator::Next)});
  ExpectSlots<Builder>({DESTRUCTOR, Slot<void(Kiv::Construction::Unit&)>(&Builder::Build)});
  ExpectSlots<RootKeyProvider>({DESTRUCTOR, Slot<const ItemKey&() const>(&RootKeyProvider::GetRootItemKey)});
}

TEST(Boundary, ProtectorsKeepTheirSlots) {
  using Async::ActionHandler, Pvx::Protection, Pvx::Protector, Pvx::Selection, Zmk::ItemKey;
  using Addon = Pvx::ProtectionAddon;
  using Taking = JobPointer(const ItemKey&, const SharedUnit&, ActionHandler&);

  ExpectSlots<Addon>({DESTRUCTOR, Slot<Common::Error(Core::ComponentRegistry&, Protector*&)>(&Addon::GetProtector),
                      Slot<void()>(&Addon::ReleaseProtector)});
  ExpectSlots<Protector>({DESTRUCTOR, Slot<Common::Guid() const>(&Protector::GetId),
                          Slot<std::unique_ptr<Selection>(Selection&)>(&Protector::CreateSelection),
                          Slot<std::unique_ptr<Protection>()>(&Protector::CreateProtection),
                          Slot<SharedUnit() const>(&Protector::GetItemTypePattern), Slot<void()>(&Protector::Reset)});
  ExpectSlots<Selection>({DESTRUCTOR, Slot<Taking>(&Selection::Include),
                          Slot<JobPointer(const ItemKey&, ActionHandler&)>(&Selection::Exclude),
                          Slot<bool(const ItemKey&) const>(&Selection::Contains)});
  ExpectSlots<Protection>({DESTRUCTOR, Slot<void()>(&Protection::Open), Slot<void()>(&Protection::Commit),
                           Slot<void()>(&Protection::Rollback), Slot<void()>(&Protection::Close),
                           Slot<Taking>(&Protection::Protect)});
}

TEST(Boundary, FileSystemsKeepTheirSlots) {
  using Common::Error, Common::String, Files::CredentialsProvider, Files::Vfs, Files::VfsAccessor, Files::VfsProvider,
      Files::VfsRegistry;
  using Connection = Files::VfsConnection;
  using Entry = Files::VfsEntry;
  using Listing = Files::VfsFolderListing;
  using Naming = Error(String&) const;

  ExpectSlots<VfsAccessor>({DESTRUCTOR, Slot<void(VfsRegistry&)>(&VfsAccessor::RegisterVfsProviders)});
  ExpectSlots<VfsRegistry>({DESTRUCTOR, Slot<void(const std::shared_ptr<VfsProvider>&)>(&VfsRegistry::RegisterVfs)});
  ExpectSlots<VfsProvider>({DESTRUCTOR,
                            Slot<Error(const std::shared_ptr<CredentialsProvider>&, std::shared_ptr<Connection>&)>(
                                &VfsProvider::OpenConnection),
                            Slot<std::uint32_t() const>(&VfsProvider::GetKind)});
  ExpectSlots<CredentialsProvider>(
      {DESTRUCTOR, Slot<Files::CredentialPair() const>(&CredentialsProvider::GetCredentials)});
  ExpectSlots<Connection>({DESTRUCTOR, Slot<Error(std::shared_ptr<Vfs>&)>(&Connection::OpenVfs),
                           Slot<void()>(&Connection::Reserved1), Slot<bool(const String&)>(&Connection::Serves)});
  ExpectSlots<Vfs>({DESTRUCTOR, Slot<void()>(&Vfs::Reserved1),
                    Slot<Error(const String&, std::shared_ptr<Entry>&)>(&Vfs::GetEntry), Slot<void()>(&Vfs::Reserved2),
                    Slot<Error(const Common::ErrorLocation&, const Error&, const String&)>(&Vfs::DecorateWithPath)});
  ExpectSlots<Entry>({DESTRUCTOR, Slot<Naming>(&Entry::GetPath), Slot<Naming>(&Entry::GetName),
                      Slot<Naming>(&Entry::GetNativePath), Slot<Error(std::uint32_t&) const>(&Entry::GetKind),
                      Slot<Error(std::map<std::string, Variant>&) const>(&Entry::GetProperties),
                      Slot<Error(Listing*&)>(&Entry::OpenListing),
                      Slot<Error(std::shared_ptr<Entry>&) const>(&Entry::GetParent)});
  ExpectSlots<Listing>(
      {DESTRUCTOR, Slot<bool()>(&Listing::MoveNext), Slot<std::shared_ptr<Entry>()>(&Listing::GetCurrent)});
}

/// Where a field starts and ends in its object, in bytes.
using Extent = std::pair<std::size_t, std::size_t>;

template <typename Object>
const std::byte* BytesOf(const Object& object) {
  return reinterpret_cast<const std::byte*>(std::addressof(object));
}

/// Each field is a data member, or a getter that answers a reference to one. The extents are plain numbers, so a field
/// that has grown, shrunk or moved fails them.
template <typename Object, typename... Fields>
void ExpectLayout(const Object& object, std::size_t size, const std::vector<Extent>& extents, Fields... fields) {
  SCOPED_TRACE(boost::core::demangle(typeid(Object).name()));
  const auto extentOf = [&](const auto& field) {
    const std::size_t start = BytesOf(field) - BytesOf(object);
    return Extent(start, start + sizeof(decltype(field)));
  };
  EXPECT_EQ(sizeof(Object), size);
  EXPECT_EQ(std::vector<Extent>{extentOf(std::invoke(fields, object))...}, extents);
}

TEST(Boundary, ErrorsKeepTheirLayouts) {
  using Site = Common::ErrorLocation;
  using Info = Common::ErrorInfo;
  using Ops = Common::ErrorInfoOps;

  ExpectLayout(Site(), 32, {{0, 8}, {8, 16}, {16, 24}, {24, 28}}, &Site::LineTag, &Site::file, &Site::function,
               &Site::line);
  ExpectLayout(Info(), 72, {{0, 8}, {8, 12}, {16, 24}, {24, 32}, {32, 64}, {64, 68}}, &Info::references, &Info::code,
               &Info::cause, &Info::kind, &Info::location, &Info::blockSize);
  ExpectLayout(Common::TextErrorInfo(), 80, {{72, 80}}, &Common::TextErrorInfo::text);
  ExpectLayout(Ops(), 56, {{0, 8}, {8, 16}, {16, 24}, {24, 32}, {32, 40}, {40, 48}, {48, 56}}, &Ops::Destroy,
               &Ops::Clone, &Ops::GetMessage, &Ops::GetNumberArgument, &Ops::GetStringArgument,
               &Ops::GetWideStringArgument, &Ops::GetArgumentNames);
}

TEST(Boundary, ValuesKeepTheirLayouts) {
  using Common::Guid, Files::CredentialPair, Zmk::ItemKey, Zmk::ItemName, Zmk::ItemType;
  using Description = Async::EntityDescription;
  using Header = Common::TextBundleHeader;
  using Settings = Core::LoaderProviderSettings;
  const auto localId = [](const ItemKey& key) -> auto& { return key.GetLocalID(); };

  ExpectLayout(Guid(), 16, {{0, 4}, {4, 6}, {6, 8}, {8, 16}}, &Guid::data1, &Guid::data2, &Guid::data3, &Guid::data4);
  ExpectLayout(Header(), 8, {{0, 4}, {4, 8}}, &Header::size, &Header::stamp);
  ExpectLayout(Settings(), 16, {{0, 8}, {8, 12}}, &Settings::provider, &Settings::traceLevel);
  ExpectLayout(Description(), 64, {{0, 32}, {32, 64}}, &Description::site, &Description::text);
  ExpectLayout(ItemKey(), 96, {{0, 32}, {32, 64}, {64, 96}}, localId, &ItemKey::GetType, &ItemKey::GetTagText);
  ExpectLayout(ItemName(u""), 32, {{0, 32}}, &ItemName::GetText);
  ExpectLayout(ItemType("", false, {}, nullptr), 80, {{8, 40}, {40, 64}, {64, 80}}, &ItemType::GetId,
               &ItemType::GetParentTypeIds, &ItemType::GetDescription);
  ExpectLayout(CredentialPair(), 64, {{0, 32}, {32, 64}}, &CredentialPair::userName, &CredentialPair::password);
}

/// For a field that no getter refers to. The row gives its extent as plain numbers, and a value that needs every byte
/// of it: a field that has shrunk leaves the rest of the extent to whatever lay there.
template <typename Field, typename Object>
void ExpectAt(const Object& object, Extent extent, Field value) {
  ASSERT_EQ(extent.second - extent.first, sizeof(Field)) << "the row's value is not as wide as its extent";
  ASSERT_LE(extent.second, sizeof(Object));
  EXPECT_EQ(Common::ReadUnaligned<Field>(BytesOf(object) + extent.first), value) << "at " << extent.first;
}

TEST(Boundary, PrivateFieldsThatTheHostReadsKeepTheirPlaces) {
  const Common::Error error = Testing::MakeError(1);
  EXPECT_EQ(sizeof error, 16U);
  ExpectAt(error, {8, 16}, error.GetInfo());

  static constexpr char LITERAL[] = "literal";
  const Kiv::Name name = LITERAL;
  EXPECT_EQ(sizeof name, 48U);
  ExpectAt<const void*>(name, {32, 40}, LITERAL);
  ExpectAt(name, {40, 48}, Kiv::NameHash(LITERAL, sizeof LITERAL));

  EXPECT_EQ(sizeof(Kiv::PropertyIterator<const Kiv::View::Property>), 16U);

  // Values that need all 32 bits, which a narrower field would lose.
  constexpr std::int32_t LEVEL = 0x12345678;
  constexpr std::uint32_t NOTIFICATIONS = 0x10001;
  struct Callback final : Async::SynchronizationCallback {
    bool OnSynchronize(void*) override { return true; }
  } callback, older;
  callback.SetNext(&older);
  callback.AdjustLevel(LEVEL);
  for (std::uint32_t i = 0; i < NOTIFICATIONS; ++i)
    callback.NotifyChain(nullptr);
  EXPECT_EQ(sizeof callback, 24U);
  ExpectAt(callback, {8, 16}, &older);
  ExpectAt(callback, {16, 20}, LEVEL);
  ExpectAt(callback, {20, 24}, NOTIFICATIONS);
}

TEST(Boundary, ComponentsAndInterfacesKeepWhatTheyAreFoundBy) {
  EXPECT_EQ(Pvx::ROOT_KEY_PROVIDER_COMPONENT, 317U);
  EXPECT_EQ(Files::VFS_ACCESSOR_COMPONENT, 422U);
  EXPECT_STREQ(Common::CastKey<Pvx::RootKeyProviderComponent>(), "PN4Vosk3Pvx24RootKeyProviderComponentE");
  EXPECT_STREQ(Common::CastKey<Files::VfsAccessor>(), "PN14FileManagement5Addon11VfsAccessorE");
  EXPECT_STREQ(Common::CastKey<Zmk::ItemProviderAddOn>(), "PN4Vosk3Zmk17ItemProviderAddOnE");
  EXPECT_STREQ(Common::CastKey<Pvx::ProtectionAddon>(), "PN4Vosk3Pvx15ProtectionAddonE");
}

// The ids below 0x1000 are missing here because they were ours to choose.
TEST(Boundary, TextsKeepTheirPlacesInTheHostsBundle) {
  EXPECT_EQ(Common::TEXT_BUNDLE_STAMP, 11720U);
  const std::pair<Common::TextId, std::uint32_t> cases[] = {
      {Async::TEXT_EXCLUSIVE_CAPTURE, 0x15c0},
      {Async::TEXT_SHARED_CAPTURE, 0x15c4},
      {Async::TEXT_IDLE_JOB, 0x15c8},
      {Async::TEXT_JOB, 0x15e8},
      {Vosk::TEXT_ERROR_ITEM_NAME, 0x1890},
      {Async::TEXT_EXCEPTION, 0x2b48},
      {Async::TEXT_FINISH_OPERATION, 0x2b4c},
      {Async::TEXT_PERFORM_OPERATION, 0x2b50},
      {Async::TEXT_STD_EXCEPTION, 0x2b54},
      {Async::TEXT_UNKNOWN_EXCEPTION, 0x2b58},
      {Async::TEXT_CANCELLED, 0x2b70},
      {Async::TEXT_PENDING_RESULT, 0x2b74},
      {Async::TEXT_SYNCHRONOUS_EXCEPTION, 0x2b88},
      {Async::TEXT_SYNCHRONOUS_STD_EXCEPTION, 0x2b8c},
      {Async::TEXT_SYNCHRONOUS_UNKNOWN_EXCEPTION, 0x2b90},
      {Core::TEXT_COMPONENT_NOT_FOUND, 0x31ec},
      {PvxFileItemProvider::TEXT_PARENT_TYPE_NOT_SUPPORTED, 0x3e38},
      {Kiv::TEXT_NO_DEFAULT_VALUE, 0x479c},
      {Serialization::TEXT_UNEXPECTED_OPTIONAL_CHILD, 0x47d0},
      {Serialization::TEXT_UNEXPECTED_POINTER_CHILD, 0x47d4},
      {Serialization::TEXT_OBJECT_WITHOUT_UNIT, 0x47d8},
      {Pvx::TEXT_PROTECTOR_UNAVAILABLE, 0x4968},
      {Pvx::TEXT_ITEM_NOT_INCLUDED, 0x49e4},
      {Core::TEXT_COMPONENT_BAD_CAST, 0x4d2c},
      {Vosk::TEXT_NO_MEMORY_FOR_PROVIDER, 0x6e7c},
      {Files::TEXT_NO_VFS_FOR_PATH, 0x6fe0},
      {PvxFileItemProvider::TEXT_OPERATION_NOT_SUPPORTED, 0x7268},
      {PvxFileItemProvider::TEXT_LOCAL_ROOT_NAME, 0x7bb4},
  };
  for (const auto& [id, number] : cases)
    EXPECT_EQ(static_cast<std::uint32_t>(id), number);
}

}  // namespace
