// What a host has compiled in: slots and the types of their operations, the bases of classes, layouts with every field,
// whether a value goes through calls as its bytes, widths and numbers. The stand-in shares our headers and moves with
// them, so no other test would see these change. Each slot's row spells the operation's whole type, so a row that no
// longer fits stops the build. The slots and bases of the unit trees are in `tests/kiv/interfaces_test.cpp`.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ios>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/core/demangle.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "addon/addon.h"
#include "addon/component_registry.h"
#include "addon/error_codes.h"
#include "addon/loader_provider_client.h"
#include "async/cancel_disabling_action.h"
#include "async/error_codes.h"
#include "async/gateway.h"
#include "async/host_imports.h"
#include "async/idle_action.h"
#include "async/job_control.h"
#include "async/quantum_work_adaptor.h"
#include "async/service.h"
#include "async/synchronization_callback.h"
#include "async/synchronous_action.h"
#include "common/error_codes.h"
#include "common/error_info.h"
#include "common/host_imports.h"
#include "common/safe_assert.h"
#include "host/tracer.h"
#include "items/error_codes.h"
#include "items/item_attribute_builder.h"
#include "items/item_iterator.h"
#include "items/item_provider_addon.h"
#include "items/item_providing_work.h"
#include "kiv/access/error_codes.h"
#include "kiv/error_codes.h"
#include "kiv/host_imports.h"
#include "kiv/memory/in_memory_unit_factory.h"
#include "kiv/types_mismatch.h"
#include "local_files/error_codes.h"
#include "plugin/load_addons.h"
#include "protection/error_codes.h"
#include "protection/protection_addon.h"
#include "serialization/error_codes.h"
#include "serialization/kiv_serializer.h"
#include "tests/async/fakes.h"
#include "tests/support/classes.h"
#include "tests/support/errors.h"
#include "tests/support/items.h"
#include "tests/support/manual_action.h"
#include "tests/support/manual_service.h"
#include "tests/support/recording_handler.h"
#include "tests/support/slots.h"
#include "tests/support/trace_log.h"
#include "vfs/error_codes.h"
#include "vfs/vfs_accessor.h"
#include "vfs/vfs_registry_helper.h"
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
// The last argument is the size in bytes that the layouts below build on, so a name that comes to
// stand for a wider type fails here first, before any extent that contains it.
static_assert(STANDS_FOR<Common::ErrorCode, std::uint32_t, 4>);
static_assert(STANDS_FOR<Common::TextReference, std::uint64_t, 8>);
// An enumeration of another width would still compile wherever its enumerators are named, so the
// width of the number beneath it is held by itself.
static_assert(STANDS_FOR<std::underlying_type_t<Common::TextId>, std::uint32_t, 4>);
// The check of the character alone would let another string class through. The layouts count on
// `std::u16string` itself, which takes 32 bytes in each of their rows.
static_assert(STANDS_FOR<Common::String::value_type, char16_t, 2> && std::is_same_v<Common::String, std::u16string>);
static_assert(STANDS_FOR<Common::Guid, Common::GuidTemplate<Common::LittleEndian>, 16>);
static_assert(STANDS_FOR<Zmk::ItemProvider::Options, SharedUnit, 16>);
// The widest alternative is a string of 32 bytes. The mark of the alternative held comes on top,
// and the alignment of 8 rounds the whole up to 40.
static_assert(STANDS_FOR<Files::VfsPropertyValue, Variant, 40>);
static_assert(STANDS_FOR<Files::VfsProperties, std::map<std::string, Variant>, 48>);
static_assert(STANDS_FOR<ResourceApi::LanguageCallback, void (*)(), 8>);

// The functions that cross by name. Those of C linkage would still link with another type.
static_assert(std::is_same_v<decltype(LoadAddons), void(Core::AddonRegistrar*)>);
// The linker's name of an ordinary C++ function holds its parameter types but not its return type,
// so a changed return would link without a word as well. Comparing the whole function type covers
// both kinds of linkage.
static_assert(std::is_same_v<decltype(Logging_GetTracer), Logging::Tracer*()>);
static_assert(std::is_same_v<decltype(hxq_text_bundle_get_text), const void*()>);
static_assert(std::is_same_v<decltype(GetKivViewUnitFactory), void(Kiv::Construction::UnitFactory**)>);
static_assert(std::is_same_v<decltype(GetAsyncService), void(Async::Service**)>);
static_assert(std::is_same_v<decltype(ResourceApi::SubscribeLanguageEvents), void(void (*)())>);
static_assert(std::is_same_v<decltype(ResourceApi::UnsubscribeLanguageEvents), void(void (*)())>);

// Each list gives the virtual functions of one class in the order of its table, since a call
// through an interface picks its target by position. A function put in the middle moves all that
// follow it, even though every name and type stays as it was. New functions therefore cannot be
// added or reordered freely in these classes, and a row must not be changed merely to make the
// test pass.
TEST(Boundary, TheRuntimeAndTheAddonsKeepTheirSlots) {
  using Common::DynamicCaster, Common::Error, Logging::Tracer;
  using Core::Addon, Core::AddonLoaderProvider, Core::AddonRegistrar, Core::AddonsLoader, Core::ComponentRegistry;
  using Text = void(void*, int, std::uint16_t, std::uint16_t, const char16_t*);
  using ExtendedText = void(void*, int, std::uint16_t, std::uint16_t, const char16_t*, std::uint64_t, std::uint32_t);

  // There is no row for a destructor: this one function is all that gives an error the table
  // pointer with which its layout begins. Removing it as useless would take those 8 bytes out of
  // every error.
  ExpectSlots<Error>({Slot<void()>(&Error::DummyVirtualMethod)});
  // The extended form repeats the five parameters of the plain one and appends two. The two
  // functions have separate slots, so neither can take over the other's place.
  ExpectSlots<Tracer>({DESTRUCTOR, Slot<Text>(&Tracer::Trace), Slot<ExtendedText>(&Tracer::TraceEx),
                       Slot<void(void*, int, const Error&)>(&Tracer::TraceError)});
  ExpectSlots<DynamicCaster>({DESTRUCTOR, Slot<void*(const char*)>(&DynamicCaster::CastTo)});
  ExpectSlots<Addon>({DESTRUCTOR, Slot<void*(const char*)>(&Addon::CastTo), Slot<std::string() const>(&Addon::GetName),
                      Slot<std::uint32_t() const>(&Addon::GetNumber),
                      Slot<void(const Core::LoaderProviderSettings&)>(&Addon::SetLoaderProviderClient)});
  // This class has no destructor in its table, unlike most of its neighbours. Giving it a virtual
  // one would add entries that the other side does not expect.
  ExpectSlots<AddonRegistrar>({Slot<void(std::unique_ptr<Addon>&)>(&AddonRegistrar::RegisterAddon)});
  ExpectSlots<AddonLoaderProvider>(
      {DESTRUCTOR, Slot<std::shared_ptr<AddonsLoader>()>(&AddonLoaderProvider::GetLoader)});
  // The destructor stands last here and first in most other classes. Its place follows from where
  // the class declares it, so moving that declaration is as much a change as moving any other
  // function.
  ExpectSlots<AddonsLoader>({Slot<Error(const Common::String&)>(&AddonsLoader::LoadModule),
                             Slot<void(const Common::String&)>(&AddonsLoader::UnloadModule), DESTRUCTOR});
  ExpectSlots<ComponentRegistry>({DESTRUCTOR, Slot<DynamicCaster*(std::uint32_t)>(&ComponentRegistry::FindComponent)});
}

// Covers what a job, its handler and the service call on each other. The aliases shorten the rows,
// and two of them also choose between overloads of one name.
TEST(Boundary, JobsAndTheServiceKeepTheirSlots) {
  using Async::Action, Async::ActionHandler, Async::Job, Async::Metronome, Async::MetronomeSource, Async::Service,
      Async::Work;
  using Callback = Async::SynchronizationCallback;
  using Environment = Async::ThreadEnvironment;
  using Environments = Async::ThreadEnvironmentProvider;
  using Storage = Async::SynchronizationCallbackStorage;
  using Sharing = JobPointer(const std::shared_ptr<Work>&, ActionHandler&);
  using Taking = JobPointer(std::shared_ptr<Work>&&, ActionHandler&);

  // An action's `Perform` comes before its destructor. The metronome, which has the action as its
  // base, must begin with the same two entries, so its row further down repeats this one.
  ExpectSlots<Action>({Slot<JobPointer(ActionHandler&)>(&Action::Perform), DESTRUCTOR});
  ExpectSlots<ActionHandler>({Slot<void(const Common::Error&)>(&ActionHandler::Completed), DESTRUCTOR});
  ExpectSlots<Job>({Slot<Async::EntityDescription() const>(&Job::Describe), Slot<std::uint64_t() const>(&Job::GetId),
                    DESTRUCTOR, Slot<void()>(&Job::Cancel)});
  ExpectSlots<Work>({DESTRUCTOR, Slot<Common::Error()>(&Work::Execute), Slot<void()>(&Work::Cancel)});
  // `ExecuteShared` is overloaded, and the function type given to `Slot` decides which one the
  // address means: the first shares the work through a const reference, the second takes it
  // through an rvalue reference. Swapping the two in the class would leave every call compiling.
  ExpectSlots<Service>({DESTRUCTOR, Slot<JobPointer(Work&, ActionHandler&)>(&Service::Execute),
                        Slot<Sharing>(&Service::ExecuteShared), Slot<Taking>(&Service::ExecuteShared),
                        Slot<Environments*()>(&Service::GetThreadEnvironmentProvider),
                        Slot<Storage*()>(&Service::GetSynchronizationCallbackStorage),
                        Slot<MetronomeSource*()>(&Service::GetMetronomeSource)});
  ExpectSlots<Environments>({DESTRUCTOR, Slot<std::shared_ptr<Environment>()>(&Environments::CaptureEnvironment)});
  ExpectSlots<Environment>({DESTRUCTOR, Slot<void()>(&Environment::Enter), Slot<void()>(&Environment::Leave),
                            Slot<void()>(&Environment::Restore)});
  // `Top` and `Pop` have the same type, so exchanging them would not stop the build. The
  // comparison of the slots at run time is what tells them apart.
  ExpectSlots<Storage>({DESTRUCTOR, Slot<Callback*()>(&Storage::Top), Slot<void(Callback*)>(&Storage::Push),
                        Slot<Callback*()>(&Storage::Pop), Slot<void(void*)>(&Storage::Notify)});
  ExpectSlots<Callback>({DESTRUCTOR, Slot<Callback*()>(&Callback::GetNext), Slot<void(Callback*)>(&Callback::SetNext),
                         Slot<bool(void*)>(&Callback::OnSynchronize)});
  ExpectSlots<MetronomeSource>({DESTRUCTOR, Slot<Metronome*(std::uint32_t)>(&MetronomeSource::GetMetronome)});
  ExpectSlots<Metronome>({Slot<JobPointer(ActionHandler&)>(&Metronome::Perform), DESTRUCTOR});
}

// Covers the provider's requests and the objects that pass through them. A subscription is handed
// out through a reference to a `std::unique_ptr`, so the type of that parameter is part of the row
// just as the return type is.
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
  // `GetItem` and `GetChildren` share the type `Listing`, and their two variants with a
  // subscription share `Subscribing`. For these pairs the compiler cannot notice an exchange, so
  // the order of the rows carries the whole check.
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
  // The item is passed by value as a `std::unique_ptr`, which hands its ownership to the consumer.
  // A row with a reference in its place would be another type and would not compile.
  ExpectSlots<ItemConsumer>({DESTRUCTOR, Slot<bool(std::unique_ptr<Item>)>(&ItemConsumer::Consume)});
  // The destructor is the only virtual function. The getters of an item type are thus ordinary
  // functions that read its fields directly, which is why its layout is held in a test further
  // down too.
  ExpectSlots<ItemType>({DESTRUCTOR});
  ExpectSlots<ItemTypeConsumer>({DESTRUCTOR, Slot<bool(const std::shared_ptr<ItemType>&)>(&ItemTypeConsumer::Consume)});
  ExpectSlots<ItemUpdateSubscription>(
      {DESTRUCTOR, Slot<JobPointer(ItemConsumer&, ActionHandler&)>(&ItemUpdateSubscription::GetUpdates)});
  ExpectSlots<Iterator>({DESTRUCTOR, Slot<Common::Error(std::unique_ptr<Item>&)>(&Iterator::Next)});
  ExpectSlots<Builder>({DESTRUCTOR, Slot<void(Kiv::Construction::Unit&)>(&Builder::Build)});
  ExpectSlots<RootKeyProvider>({DESTRUCTOR, Slot<const ItemKey&() const>(&RootKeyProvider::GetRootItemKey)});
}

// Covers the protection add-on and the three kinds of object behind it. `Include` and `Protect`
// take the same arguments and share one alias, though they belong to different classes.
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
  // Four of these functions have the type `void()`. Exchanging `Commit` and `Rollback`, say, would
  // build without complaint and do the opposite of what was asked, so only their positions protect
  // them.
  ExpectSlots<Protection>({DESTRUCTOR, Slot<void()>(&Protection::Open), Slot<void()>(&Protection::Commit),
                           Slot<void()>(&Protection::Rollback), Slot<void()>(&Protection::Close),
                           Slot<Taking>(&Protection::Protect)});
}

// Covers the way from the accessor through a registry, a provider and a connection to the entries
// of a file system. Results come back through reference parameters beside a returned error in most
// of these calls.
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
  // `Reserved1` has to stay although its name promises nothing: it keeps the entry before `Serves`
  // occupied. Without it `Serves` would move up by one, and a call meant for it would land on
  // whatever follows.
  ExpectSlots<Connection>({DESTRUCTOR, Slot<Error(std::shared_ptr<Vfs>&)>(&Connection::OpenVfs),
                           Slot<void()>(&Connection::Reserved1), Slot<bool(const String&)>(&Connection::Serves)});
  // The two reserved functions surround `GetEntry`, so both the entry itself and
  // `DecorateWithPath` depend on them. Dropping the first would move three functions, dropping the
  // second one.
  ExpectSlots<Vfs>({DESTRUCTOR, Slot<void()>(&Vfs::Reserved1),
                    Slot<Error(const String&, std::shared_ptr<Entry>&)>(&Vfs::GetEntry), Slot<void()>(&Vfs::Reserved2),
                    Slot<Error(const Common::ErrorLocation&, const Error&, const String&)>(&Vfs::DecorateWithPath)});
  // The three naming functions share a type and are told apart by position only. Each fills a
  // string and reports failure through the returned error, as `GetKind` and `GetProperties` do
  // with their own results.
  ExpectSlots<Entry>({DESTRUCTOR, Slot<Naming>(&Entry::GetPath), Slot<Naming>(&Entry::GetName),
                      Slot<Naming>(&Entry::GetNativePath), Slot<Error(std::uint32_t&) const>(&Entry::GetKind),
                      Slot<Error(std::map<std::string, Variant>&) const>(&Entry::GetProperties),
                      Slot<Error(Listing*&)>(&Entry::OpenListing),
                      Slot<Error(std::shared_ptr<Entry>&) const>(&Entry::GetParent)});
  ExpectSlots<Listing>(
      {DESTRUCTOR, Slot<bool()>(&Listing::MoveNext), Slot<std::shared_ptr<Entry>()>(&Listing::GetCurrent)});
}

// Holds where the bases of each interface lie. A pointer converted to a base is moved by the
// base's offset, which compiled code has built in, and a field in an interface would shift those
// of every class derived from it.
TEST(Boundary, InterfacesKeepTheirBasesAndHoldNoFields) {
  using Common::DynamicCaster, Common::NonCopyable;
  using Testing::BaseAt, Testing::ExpectInterface, Testing::VirtualBase;
  // Most interfaces have this one base at offset 0, so they share the list. Those with an empty
  // list have no base at all, and the difference is deliberate: adding the base to one of them
  // changes its row.
  const std::vector<Testing::BaseRow> uncopyable = {BaseAt<NonCopyable>(0)};

  ExpectInterface<DynamicCaster>({});
  // The base is virtual, so its row carries no offset: where it lies depends on the complete
  // object and is looked up through the table at run time. Making the inheritance ordinary would
  // change how each conversion to `DynamicCaster` is compiled.
  ExpectInterface<Core::Addon>({VirtualBase<DynamicCaster>()});
  ExpectInterface<Core::AddonRegistrar>({});
  ExpectInterface<Core::AddonLoaderProvider>(uncopyable);
  ExpectInterface<Core::AddonsLoader>({});
  ExpectInterface<Core::ComponentRegistry>(uncopyable);
  ExpectInterface<Logging::Tracer>(uncopyable);

  ExpectInterface<Async::DescriptiveEntity>({});
  // The base lies at offset 0, so a job and its description share one address and one table
  // pointer, and the functions of the base come first in that table.
  ExpectInterface<Async::Job>({BaseAt<Async::DescriptiveEntity>(0)});
  ExpectInterface<Async::Action>({});
  ExpectInterface<Async::ActionHandler>({});
  ExpectInterface<Async::Work>(uncopyable);
  ExpectInterface<Async::Service>(uncopyable);
  ExpectInterface<Async::ThreadEnvironmentProvider>(uncopyable);
  ExpectInterface<Async::ThreadEnvironment>(uncopyable);
  ExpectInterface<Async::SynchronizationCallbackStorage>(uncopyable);
  ExpectInterface<Async::MetronomeSource>(uncopyable);
  // Sharing the address with its action, a metronome can be given wherever an action is expected,
  // and its table starts as an action's does.
  ExpectInterface<Async::Metronome>({BaseAt<Async::Action>(0)});

  ExpectInterface<Zmk::ItemProviderAddOn>(uncopyable);
  ExpectInterface<Zmk::ItemProvider>(uncopyable);
  ExpectInterface<Zmk::ItemUpdateSubscription>(uncopyable);
  ExpectInterface<Zmk::Item>(uncopyable);
  ExpectInterface<Zmk::ItemConsumer>(uncopyable);
  ExpectInterface<Zmk::ItemTypeConsumer>(uncopyable);
  ExpectInterface<Pvx::ItemIterator>(uncopyable);
  ExpectInterface<Pvx::ItemAttributeBuilder>(uncopyable);
  ExpectInterface<Pvx::RootKeyProviderComponent>(uncopyable);

  ExpectInterface<Pvx::ProtectionAddon>(uncopyable);
  ExpectInterface<Pvx::Protector>(uncopyable);
  ExpectInterface<Pvx::Selection>(uncopyable);
  ExpectInterface<Pvx::Protection>(uncopyable);

  ExpectInterface<Files::VfsAccessor>({});
  ExpectInterface<Files::VfsRegistry>(uncopyable);
  ExpectInterface<Files::VfsProvider>({});
  ExpectInterface<Files::CredentialsProvider>(uncopyable);
  ExpectInterface<Files::VfsConnection>({});
  ExpectInterface<Files::Vfs>({});
  ExpectInterface<Files::VfsEntry>({});
  ExpectInterface<Files::VfsFolderListing>({});
}

/// Expects each type to go through a call as its bytes, or else each through the address of a copy. The two sides must
/// agree on that: a type that changes has its every call, and every return of it, passed another way.
template <typename... Types>
void ExpectToTravelAsBytes(bool asBytes) {
  // The pack is spread into pairs of a readable name and the answer for that type. The loop below
  // can then treat all types alike, and a failure names the one that differs.
  const std::pair<std::string, bool> types[] = {
      {boost::core::demangle(typeid(Types).name()), Testing::TRIVIAL_FOR_CALLS<Types>}...};
  for (const auto& [type, trivial] : types)
    EXPECT_EQ(trivial, asBytes) << type;
}

// Holds the same facts for classes that are passed around as values. Most have no base; where one
// exists, its offset says whether a pointer can be converted without moving it.
TEST(Boundary, ValuesKeepTheirBasesAndHowTheyTravelThroughCalls) {
  using Common::NonCopyable, Testing::BaseAt, Testing::ExpectBases;
  using Iterator = Kiv::PropertyIterator<const Kiv::View::Property>;
  using BuildingIterator = Kiv::PropertyIterator<Kiv::Construction::Property>;

  // The record with a text begins with the plain record, so a pointer to `ErrorInfo` also points
  // to the start of the larger one. The functions that take an `ErrorInfo*` rely on that.
  ExpectBases<Common::TextErrorInfo>({BaseAt<Common::ErrorInfo>(0)});
  ExpectBases<Async::SynchronizationCallback>({BaseAt<NonCopyable>(0)});
  // It has no layout: each side compiles all of its code, and the other reaches it only through its base.
  ExpectBases<Async::TlsSynchronizationCallbackStorage>({BaseAt<Async::SynchronizationCallbackStorage>(0)});
  ExpectBases<Common::Error>({});
  ExpectBases<Common::ErrorLocation>({});
  ExpectBases<Common::ErrorInfo>({});
  ExpectBases<Common::ErrorInfoOps>({});
  ExpectBases<Common::Guid>({});
  ExpectBases<Common::TextBundleHeader>({});
  ExpectBases<Core::LoaderProviderSettings>({});
  ExpectBases<Async::EntityDescription>({});
  ExpectBases<Zmk::ItemKey>({});
  ExpectBases<Zmk::ItemName>({});
  ExpectBases<Zmk::ItemType>({});
  ExpectBases<Files::CredentialPair>({});
  ExpectBases<Kiv::Name>({});
  ExpectBases<Iterator>({});
  ExpectBases<BuildingIterator>({});

  // Plain numbers and pointers may travel in registers or as copied bytes. A destructor or a copy
  // constructor written by hand, even an empty one, would move its type into the other group.
  ExpectToTravelAsBytes<Common::ErrorLocation, Common::ErrorInfo, Common::TextErrorInfo, Common::ErrorInfoOps,
                        Common::Guid, Common::TextBundleHeader, Core::LoaderProviderSettings>(true);
  // These own something or have a virtual table: a string makes `CredentialPair` non-trivial, a
  // shared pointer does so for the iterators. The caller makes a copy and passes its address, and
  // a returned value is built in memory that the caller provides.
  ExpectToTravelAsBytes<Common::Error, Async::EntityDescription, Zmk::ItemKey, Zmk::ItemName, Zmk::ItemType,
                        Files::CredentialPair, Kiv::Name, Iterator, BuildingIterator>(false);
}

/// Where a field starts and ends in its object, in bytes.
using Extent = std::pair<std::size_t, std::size_t>;

/// A row of a layout: a field of type `Type` over the extent. The member is a data member, or a getter that answers a
/// reference to one, which may also be a base sub-object.
template <typename Type, typename Member>
struct Field {
  // The end is exclusive: {24, 28} stands for the bytes 24 to 27, and a field's width is the
  // difference of the two numbers.
  Extent extent;
  Member member;
};

// `Type` comes first among the template parameters because a row has to spell it out, while
// `Member` is deduced from the argument. Nothing is compared here; the row is only checked when
// `ExtentOf` receives it together with an object.
template <typename Type, typename Member>
Field<Type, Member> At(Extent extent, Member member) {
  return {extent, member};
}

/// The row of the pointer to the virtual table, with which an object of a dynamic class begins.
struct TablePointer {};

// The table pointer has no name in the language, so no member can be given for it. The empty
// `TablePointer` serves both as the type of the row and as the placeholder for the member, and
// `ExtentOf` recognises it by that type.
Field<TablePointer, TablePointer> Table(Extent extent) { return {extent, {}}; }

// Addresses are taken as bytes so that their difference counts bytes. `std::addressof` gives the
// real address even for a class that overloads the `&` operator.
template <typename Object>
const std::byte* BytesOf(const Object& object) {
  return reinterpret_cast<const std::byte*>(std::addressof(object));
}

/// Stops the build when the field is of another type than its row says: one of the same width, a `std::string` for a
/// `Common::String`, would still pass every extent.
template <typename Object, typename Type, typename Member>
Extent ExtentOf(const Object& object, const Field<Type, Member>& field) {
  // The choice is made at compile time, which matters because the placeholder of a table row
  // cannot be invoked. Its extent is not measured but stated: the pointer is at offset 0, and the
  // assertion makes sure that the class has one.
  if constexpr (std::is_same_v<Type, TablePointer>) {
    static_assert(std::is_polymorphic_v<Object>, "only an object of a dynamic class points to a virtual table");
    return {0, sizeof(void*)};
  } else {
    // `std::invoke` treats a data member, a getter and a lambda alike. A getter has to return a
    // reference into the object: one that returned a value would bind a temporary here, and the
    // distance to it would mean nothing.
    const auto& value = std::invoke(field.member, object);
    // The reference and its `const` are taken off first, since they come from the way the field
    // was reached and not from its declaration.
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(value)>, Type>, "the field's type is not its row's");
    // Both addresses lie in the same object, so the difference is the field's offset. For a base
    // sub-object, `sizeof` below counts the whole base with its padding, 72 bytes for an
    // `ErrorInfo`.
    const std::size_t start = BytesOf(value) - BytesOf(object);
    return {start, start + sizeof value};
  }
}

/// A picture of the type's bytes: '#' for one that belongs to a field, '.' for padding. Only a trivially copyable type
/// is told apart from its padding, by the builtin of g++ that clears it; any other type is all fields.
template <typename Type>
std::string FieldBytesOf() {
  // Starting with all fields gives the answer for a type that is not trivially copyable. The block
  // below only ever turns marks into dots.
  std::string picture(sizeof(Type), '#');
#if !defined(__clang__)
  if constexpr (std::is_trivially_copyable_v<Type>) {
    // The array has the size and the alignment of the type, so that its address can stand for an
    // object of it without one being constructed. Types without a default constructor can be
    // pictured too.
    alignas(Type) std::array<unsigned char, sizeof(Type)> bytes;
    // All bits are set beforehand, so that after the padding is cleared a zero byte can only be
    // padding. For an `ErrorLocation` this yields 28 marks followed by 4 dots.
    bytes.fill(0xFF);
    __builtin_clear_padding(reinterpret_cast<Type*>(bytes.data()));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      // A byte that is padding only in part, as beside a bit-field, keeps some of its bits and is
      // counted as the field's.
      if (bytes[at] == 0)
        picture[at] = '.';
    }
  }
#endif
  return picture;
}

/// The bytes of the object that its rows account for. In an object that is copied as bytes, a field that no row names
/// can hide in the padding between or after them, and so a row of such a field leaves the padding of its own type out;
/// another object must be covered whole by its rows, since it is all fields.
template <typename Object, typename... Types, typename... Members>
std::string PictureOfRows(std::size_t size, const Field<Types, Members>&... fields) {
  // This picture starts from the opposite side: nothing is accounted for until a row draws over
  // it. What stays a dot is either true padding or a field that nobody has named.
  std::string picture(size, '.');
  // The type reaches the lambda through an empty `std::type_identity`, since the rows differ in
  // type and no value of the field itself is at hand.
  const auto draw = [&picture]<typename Type>(Extent extent, std::type_identity<Type>) {
    std::string bytes(extent.second - extent.first, '#');
    // A row of a table pointer does not come here: a class with virtual functions is not trivially
    // copyable, so its pointer is drawn by its extent as eight marks. For a field of class type,
    // the picture shows the padding inside it, as in the location within an `ErrorInfo`.
    if constexpr (std::is_trivially_copyable_v<Object>)
      bytes = FieldBytesOf<Type>();
    // A row whose extent reaches past the given size is cut off at the end of the picture. Nothing
    // is written outside the string, and the comparison of the extents reports the mistake.
    for (std::size_t at = 0; at < bytes.size() && extent.first + at < picture.size(); ++at)
      picture[extent.first + at] = bytes[at];
  };
  (draw(fields.extent, std::type_identity<Types>()), ...);
  return picture;
}

/// The size, the alignment and the extents are plain numbers, so a field that has grown, shrunk or moved fails them,
/// and so does a structure that a stricter alignment would place elsewhere in the host's. The rows must name every
/// field, so that one that is added fails too, also where it would fit into padding.
template <typename Object, typename... Types, typename... Members>
void ExpectLayout(const Object& object, std::size_t size, std::size_t alignment,
                  const Field<Types, Members>&... fields) {
  // All four checks have the same wording for every class, so the name of the class is added to
  // each failure.
  SCOPED_TRACE(boost::core::demangle(typeid(Object).name()));
  EXPECT_EQ(sizeof(Object), size);
  EXPECT_EQ(alignof(Object), alignment);
  // The measured extents are put beside the written ones as two whole lists, so one failure shows
  // all fields and how far a shift has spread.
  EXPECT_EQ(std::vector<Extent>{ExtentOf(object, fields)...}, std::vector<Extent>{fields.extent...});
  // Finds what the other three cannot. If a 4-byte field were added to `ErrorLocation` after
  // `line`, it would fit into bytes 28 to 31: size, alignment and extents would all still agree,
  // but the type would show 32 marks and its rows only 28.
  EXPECT_EQ(FieldBytesOf<Object>(), PictureOfRows<Object>(size, fields...)) << "'#' is a field's byte, '.' padding";
}

// Covers the record behind an error, where it was raised, and the table of functions that work on
// it. An error crosses as a pointer to such a record, so both sides read and release what the
// other has filled.
TEST(Boundary, ErrorsKeepTheirLayouts) {
  using Common::ErrorInfo, Common::String;
  using Site = Common::ErrorLocation;
  using Ops = Common::ErrorInfoOps;
  using Text = Common::TextErrorInfo;

  // Three fields of 8 bytes and one of 4 end at 28. The alignment of 8 rounds the size up to 32,
  // and the four bytes left over stay dots in both pictures.
  ExpectLayout(Site(), 32, 8, At<std::uint64_t>({0, 8}, &Site::LineTag), At<const char*>({8, 16}, &Site::file),
               At<const char*>({16, 24}, &Site::function), At<std::uint32_t>({24, 28}, &Site::line));
  // There are two gaps: bytes 12 to 15 bring the pointer `cause` to a multiple of 8, and bytes 68
  // to 71 fill up the end. The location takes 32 bytes from offset 32 with its own padding
  // included.
  ExpectLayout(ErrorInfo(), 72, 8, At<std::uint64_t>({0, 8}, &ErrorInfo::references),
               At<std::uint32_t>({8, 12}, &ErrorInfo::code), At<ErrorInfo*>({16, 24}, &ErrorInfo::cause),
               At<const Ops*>({24, 32}, &ErrorInfo::kind), At<Site>({32, 64}, &ErrorInfo::location),
               At<std::uint32_t>({64, 68}, &ErrorInfo::blockSize));
  // The lambda only converts to the base, so its row measures the base sub-object. The text starts
  // at 72, not at 68 where `blockSize` ends: the padding at the end of the base is not reused.
  ExpectLayout(Text(), 80, 8, At<ErrorInfo>({0, 72}, [](const Text& text) -> const ErrorInfo& { return text; }),
               At<std::uint64_t>({72, 80}, &Text::text));
  // Seven pointers of 8 bytes make 56. A record finds this table through `kind`, and each function
  // receives the record as an argument, so the order here matters just as in a virtual table
  // although the class has none.
  ExpectLayout(Ops(), 56, 8, At<void (*)(ErrorInfo*)>({0, 8}, &Ops::Destroy),
               At<ErrorInfo* (*)(const ErrorInfo*)>({8, 16}, &Ops::Clone),
               At<void (*)(String&, const ErrorInfo*)>({16, 24}, &Ops::GetMessage),
               At<std::uint64_t (*)(const ErrorInfo*, const char*)>({24, 32}, &Ops::GetNumberArgument),
               At<const char* (*)(const ErrorInfo*, const char*)>({32, 40}, &Ops::GetStringArgument),
               At<const char16_t* (*)(const ErrorInfo*, const char*)>({40, 48}, &Ops::GetWideStringArgument),
               At<const char* (*)(const ErrorInfo*)>({48, 56}, &Ops::GetArgumentNames));
}

// Covers values that are built on one side and read on the other through inline code. Their fields
// are reached through public members or through getters that return references, so nothing private
// has to be opened for them.
TEST(Boundary, ValuesKeepTheirLayouts) {
  using Common::Guid, Common::String, Files::CredentialPair, Zmk::ItemKey, Zmk::ItemName, Zmk::ItemType;
  using Description = Async::EntityDescription;
  using Header = Common::TextBundleHeader;
  using Settings = Core::LoaderProviderSettings;
  // The return type `auto&` keeps the reference. With plain `auto` the lambda would return a copy,
  // and its row would measure the place of that copy.
  const auto localId = [](const ItemKey& key) -> auto& { return key.GetLocalID(); };

  // The widest field has 4 bytes, so the alignment is 4 although the size is 16. Comparing it as
  // one 16-byte number would ask for more alignment than the type promises.
  ExpectLayout(Guid(), 16, 4, At<std::uint32_t>({0, 4}, &Guid::data1), At<std::uint16_t>({4, 6}, &Guid::data2),
               At<std::uint16_t>({6, 8}, &Guid::data3), At<std::array<std::uint8_t, 8>>({8, 16}, &Guid::data4));
  ExpectLayout(Header(), 8, 4, At<std::uint32_t>({0, 4}, &Header::size), At<std::uint32_t>({4, 8}, &Header::stamp));
  // The level ends at 12 and the pointer's alignment rounds the size up to 16. A field added in
  // those last four bytes would keep the size, and the pictures are there to notice it.
  ExpectLayout(Settings(), 16, 8, At<Core::AddonLoaderProvider*>({0, 8}, &Settings::provider),
               At<std::uint32_t>({8, 12}, &Settings::traceLevel));
  // The string makes this class not trivially copyable, so the row of the location counts as 32
  // full bytes, its padding included. The rows have to cover the object without a gap, and 32 + 32
  // does.
  ExpectLayout(Description(), 64, 8, At<Common::ErrorLocation>({0, 32}, &Description::site),
               At<String>({32, 64}, &Description::text));
  // Three strings of 32 bytes fill the 96. Two of them have the same type, so only the offsets
  // show which one comes first.
  ExpectLayout(ItemKey(), 96, 8, At<String>({0, 32}, localId), At<std::string>({32, 64}, &ItemKey::GetType),
               At<std::string>({64, 96}, &ItemKey::GetTagText));
  ExpectLayout(ItemName(u""), 32, 8, At<String>({0, 32}, &ItemName::GetText));
  // The table pointer, a string, a vector and a shared pointer make 8 + 32 + 24 + 16 = 80. That
  // leaves no byte for the flag passed to the constructor, so it is not kept in a field of its
  // own.
  ExpectLayout(ItemType("", false, {}, nullptr), 80, 8, Table({0, 8}), At<std::string>({8, 40}, &ItemType::GetId),
               At<std::vector<std::string>>({40, 64}, &ItemType::GetParentTypeIds),
               At<SharedUnit>({64, 80}, &ItemType::GetDescription));
  ExpectLayout(CredentialPair(), 64, 8, At<String>({0, 32}, &CredentialPair::userName),
               At<String>({32, 64}, &CredentialPair::password));
}

// The private fields that the host reads. Naming a private member is allowed in an explicit instantiation, and this one
// hands the member's address to a friend function that the field's tag declares. The tag's type is the member's, so a
// field of another type stops the build here already.
template <typename Tag, typename Tag::Type MEMBER>
struct Reveal {
  // The function is defined inside the class template, so it comes into being only when `Reveal`
  // is instantiated for a tag. It returns the template argument, and being a friend it belongs to
  // the surrounding namespace and not to `Reveal`.
  friend constexpr typename Tag::Type MemberOf(Tag) { return MEMBER; }
};

// A tag ties one private member to one overload of `MemberOf`. It has no data; its object is
// created only to choose the overload in a call.
struct ErrorRecord {
  using Type = Common::ErrorInfo* Common::Error::*;
  // The declaration lets a call find the function through its argument, as a friend declared only
  // inside a class is not found in any other way. Its return type must be the one that `Reveal`
  // uses, or the two would be different functions.
  friend constexpr Type MemberOf(ErrorRecord);
};
struct NameStorage {
  using Type = std::string Kiv::Name::*;
  friend constexpr Type MemberOf(NameStorage);
};
struct NameText {
  using Type = const char* Kiv::Name::*;
  friend constexpr Type MemberOf(NameText);
};
struct NameHash {
  using Type = std::uint64_t Kiv::Name::*;
  friend constexpr Type MemberOf(NameHash);
};
// The pointers to the callback's members have the base class in their type, although the test
// applies them to an object of a derived class. `std::invoke` accepts that.
struct CallbackNext {
  using Type = Async::SynchronizationCallback* Async::SynchronizationCallback::*;
  friend constexpr Type MemberOf(CallbackNext);
};
// The atomic is part of the type and not only the number inside it: a plain `std::int32_t` would
// have the same width but would be accessed differently by the two sides.
struct CallbackLevel {
  using Type = std::atomic<std::int32_t> Async::SynchronizationCallback::*;
  friend constexpr Type MemberOf(CallbackLevel);
};
struct CallbackNotifications {
  using Type = std::atomic<std::uint32_t> Async::SynchronizationCallback::*;
  friend constexpr Type MemberOf(CallbackNotifications);
};

// `State` itself can be named from outside, only the member that holds it cannot. The alias writes
// the type of that member once for both kinds of iterator.
template <typename Iterator>
using StateOf = std::shared_ptr<typename Iterator::State> Iterator::*;
struct ReadingState {
  using Type = StateOf<Kiv::PropertyIterator<const Kiv::View::Property>>;
  friend constexpr Type MemberOf(ReadingState);
};
// The two iterators come from one template but are separate classes, so each needs its own tag and
// its own instantiation.
struct BuildingState {
  using Type = StateOf<Kiv::PropertyIterator<Kiv::Construction::Property>>;
  friend constexpr Type MemberOf(BuildingState);
};

// Each line defines one `MemberOf`. A second instantiation for the same tag with another member
// would define the same function twice and stop the build, so a new field needs a new tag.
template struct Reveal<ErrorRecord, &Common::Error::info_>;
template struct Reveal<NameStorage, &Kiv::Name::storage_>;
template struct Reveal<NameText, &Kiv::Name::text_>;
template struct Reveal<NameHash, &Kiv::Name::hash_>;
template struct Reveal<CallbackNext, &Async::SynchronizationCallback::next_>;
template struct Reveal<CallbackLevel, &Async::SynchronizationCallback::level_>;
template struct Reveal<CallbackNotifications, &Async::SynchronizationCallback::notifications_>;
template struct Reveal<ReadingState, &Kiv::PropertyIterator<const Kiv::View::Property>::state_>;
template struct Reveal<BuildingState, &Kiv::PropertyIterator<Kiv::Construction::Property>::state_>;

// Completes the layouts with the classes whose fields cannot be named from outside. Renaming one
// of these members stops the build at its instantiation above, moving one fails here.
TEST(Boundary, PrivateFieldsThatTheHostReadsKeepTheirPlaces) {
  using Async::SynchronizationCallback;

  // An error is its table pointer and one pointer to its record, 8 + 8. It has virtual functions,
  // so it counts as all fields and the two rows must cover it whole.
  ExpectLayout(Testing::MakeError(1), 16, 8, Table({0, 8}), At<Common::ErrorInfo*>({8, 16}, MemberOf(ErrorRecord())));
  // The name keeps a string, a separate pointer to the text and a hash. 32 + 8 + 8 leave no room
  // for more.
  ExpectLayout(Kiv::Name("literal"), 48, 8, At<std::string>({0, 32}, MemberOf(NameStorage())),
               At<const char*>({32, 40}, MemberOf(NameText())), At<std::uint64_t>({40, 48}, MemberOf(NameHash())));
  using Reading = Kiv::PropertyIterator<const Kiv::View::Property>;
  using Building = Kiv::PropertyIterator<Kiv::Construction::Property>;
  // A null state is enough, since only the place of the member is taken and nothing behind it is
  // read. A `std::shared_ptr` is two pointers wide, and it is the only field.
  ExpectLayout(Reading(nullptr), 16, 8, At<std::shared_ptr<Reading::State>>({0, 16}, MemberOf(ReadingState())));
  ExpectLayout(Building(nullptr), 16, 8, At<std::shared_ptr<Building::State>>({0, 16}, MemberOf(BuildingState())));

  // The callback is abstract, so there has to be a class that can be created. This one adds no
  // field, and its size and offsets are therefore those of the callback itself.
  struct Callback final : SynchronizationCallback {
    bool OnSynchronize(void*) override { return true; }
  };
  // The two atomics of 4 bytes share the last 8, so the object ends at 24 without padding.
  // Widening one of them would move the other or make the object larger.
  ExpectLayout(Callback(), 24, 8, Table({0, 8}), At<SynchronizationCallback*>({8, 16}, MemberOf(CallbackNext())),
               At<std::atomic<std::int32_t>>({16, 20}, MemberOf(CallbackLevel())),
               At<std::atomic<std::uint32_t>>({20, 24}, MemberOf(CallbackNotifications())));
}

// A component is asked for by a number and an interface by a text. Neither is checked by the
// compiler where the two sides meet, and a wrong one would simply find nothing or something else.
TEST(Boundary, ComponentsAndInterfacesKeepWhatTheyAreFoundBy) {
  EXPECT_EQ(Pvx::ROOT_KEY_PROVIDER_COMPONENT, 317U);
  EXPECT_EQ(Files::VFS_ACCESSOR_COMPONENT, 422U);
  // The texts are compared by content, since each side has its own copy of the literal. They
  // contain the namespaces and the class name, so renaming a class or moving it to another
  // namespace changes how it is found.
  EXPECT_STREQ(Common::CastKey<Pvx::RootKeyProviderComponent>(), "PN4Vosk3Pvx24RootKeyProviderComponentE");
  EXPECT_STREQ(Common::CastKey<Files::VfsAccessor>(), "PN14FileManagement5Addon11VfsAccessorE");
  EXPECT_STREQ(Common::CastKey<Zmk::ItemProviderAddOn>(), "PN4Vosk3Zmk17ItemProviderAddOnE");
  EXPECT_STREQ(Common::CastKey<Pvx::ProtectionAddon>(), "PN4Vosk3Pvx15ProtectionAddonE");
}

// An id crosses as a bare number. An enumerator that gets another value still compiles everywhere
// and would pick another text, so every id is written out here with its value.
TEST(Boundary, TextsKeepTheirPlacesInTheHostsBundle) {
  EXPECT_EQ(Common::TEXT_BUNDLE_STAMP, 11720U);
  // The ids come from several namespaces and need not follow each other: 0x2b58 is followed by
  // 0x2b70. Values must not be left to automatic counting across such a gap.
  const std::pair<Common::TextId, std::uint32_t> cases[] = {
      {Common::TEXT_EMPTY_LOCATION, 0x100},
      {Common::TEXT_BAD_URI_SCHEME, 0x104},
      {Common::TEXT_BAD_URI_HOST, 0x108},
      {Common::TEXT_BAD_URI_PORT, 0x10c},
      {Common::TEXT_BAD_URI_CHARACTER, 0x110},
      {Common::TEXT_NOT_HEX_DIGIT, 0x114},
      {Kiv::TEXT_TYPE_MISMATCH, 0x200},
      {Kiv::TEXT_PROPERTY_TYPE_MISMATCH, 0x204},
      {Kiv::TEXT_NULL_ARGUMENT, 0x208},
      {Kiv::TEXT_INDEX_OUT_OF_RANGE, 0x20c},
      {Kiv::TEXT_PROPERTY_NOT_FOUND, 0x210},
      {Kiv::TEXT_TRAIT_NOT_FOUND, 0x214},
      {Kiv::TEXT_TRAIT_NOT_UNIQUE, 0x218},
      {Kiv::TEXT_PATH_WITHOUT_DOT, 0x300},
      {Kiv::TEXT_PATH_TOO_SHORT, 0x304},
      {Kiv::TEXT_PATH_ENDS_IN_DOT, 0x308},
      {Kiv::TEXT_CANNOT_PUT_UNIT, 0x30c},
      {Kiv::TEXT_INVALID_BRANCH, 0x310},
      {Kiv::TEXT_NO_UNIT_AT_PATH, 0x314},
      {Kiv::TEXT_INVALID_UNIT, 0x318},
      {Kiv::TEXT_NO_PARENT_UNIT, 0x31c},
      {Kiv::TEXT_UNKNOWN_PATTERN, 0x320},
      {Kiv::TEXT_BOUNDS_DIFFER_IN_KIND, 0x324},
      {Kiv::TEXT_WRONG_KIND_FOR_PATTERN, 0x328},
      {Kiv::TEXT_OBJECT_NOT_BOUND, 0x32c},
      {Kiv::TEXT_OBJECT_PROPERTY_NOT_FOUND, 0x330},
      {Kiv::TEXT_OBJECT_PROPERTY_FAILED, 0x334},
      {Kiv::TEXT_ASSIGN_PROPERTY_MISSING, 0x340},
      {Kiv::TEXT_ASSIGN_KIND_MISMATCH, 0x344},
      {Kiv::TEXT_ASSIGN_TRAIT_MISMATCH, 0x348},
      {Serialization::TEXT_NO_OPEN_OBJECT, 0x500},
      {Serialization::TEXT_TREE_ABANDONED, 0x504},
      {Vosk::TEXT_NO_CONTENT, 0x600},
      {PvxFileItemProvider::TEXT_NO_SERVICE, 0x700},
      {PvxFileItemProvider::TEXT_NO_LISTING, 0x704},
      {PvxFileItemProvider::TEXT_LISTING_INTERRUPTED, 0x708},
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
  // The cast is needed to compare an enumerator with a number. The message repeats the number in
  // hexadecimal, as the table spells it, because the values themselves are printed in decimal.
  for (const auto& [id, number] : cases)
    EXPECT_EQ(static_cast<std::uint32_t>(id), number) << std::hex << number;
}

// Codes are compared by number on both sides, so a changed value would turn one failure into
// another, or into one that is not recognised.
TEST(Boundary, ErrorsKeepTheCodesThatTheHostKnows) {
  namespace KivCode = Kiv::ErrorCode;
  // The gaps belong to the numbering: 0xfa000b is followed by 0xfa000d. A code that is added or
  // removed must leave the values of the others where they are.
  const std::pair<Common::ErrorCode, std::uint32_t> cases[] = {
      {Common::ERROR_OUT_OF_MEMORY, 0xfff2},
      {Common::ERROR_EMPTY_LOCATION, 0x260001},
      {Common::ERROR_MALFORMED_URI, 0x260002},
      {Common::ERROR_NOT_HEX_DIGIT, 0x260005},
      {Core::ERROR_COMPONENT_NOT_FOUND, 0xac0002},
      {Core::ERROR_NULL_ADDON_LOADER, 0xc10001},
      {Core::ERROR_COMPONENT_BAD_CAST, 0x17e0019},
      {KivCode::General, 0xfa0001},
      {KivCode::TypeMismatch, 0xfa000a},
      {KivCode::NullArgument, 0xfa000b},
      {KivCode::PropertyNotFound, 0xfa000d},
      {KivCode::InvalidPattern, 0xfa000e},
      {KivCode::IndexOutOfRange, 0xfa000f},
      {KivCode::AssignPropertyMissing, 0xfa0010},
      {KivCode::AssignKindMismatch, 0xfa0011},
      {KivCode::AssignTraitMismatch, 0xfa0012},
      {KivCode::FailedToConvert, 0xfa0018},
      {KivCode::UnexpectedNode, 0xfa0019},
      {KivCode::InvalidBranch, 0xfa001b},
      {KivCode::TraitNotUnique, 0xfa001c},
      {KivCode::TraitNotFound, 0xfa001d},
      {KivCode::InvalidUnit, 0xfa0020},
      {Async::ERROR_PENDING_RESULT, 0xf90001},
      {Async::ERROR_CANCELLED, 0xf90002},
      {Async::ERROR_STEP_MARKER, 0xf90003},
      {Async::ERROR_JOB_FAILED, 0xf90004},
      {Async::ERROR_EXCEPTION, 0xf90006},
      {Async::ERROR_STD_EXCEPTION, 0xf90007},
      {Async::ERROR_UNKNOWN_EXCEPTION, 0xf90008},
      {Async::ERROR_RESERVED, 0xf9000a},
      {Async::ERROR_SYNCHRONOUS_EXCEPTION, 0xf9000b},
      {Async::ERROR_END_SEQUENCE, 0xf9000e},
      {Async::ERROR_END_CYCLE, 0xf9000f},
      {Async::ERROR_NULL_HANDLER, 0xf90015},
      {Vosk::ERROR_NO_MEMORY_FOR_PROVIDER, 0x40006},
      {Vosk::ERROR_STANDARD_EXCEPTION, 0x14b0001},
      {Vosk::ERROR_NO_ITEM_SOURCE, 0x1c30006},
      {Pvx::ERROR_PROTECTOR_UNAVAILABLE, 0x133003c},
      {Pvx::ERROR_ITEM_NOT_INCLUDED, 0x133003d},
      {Files::ERROR_MEDIUM_NOT_READY, 0x4000b},
      {Files::ERROR_NO_VFS_FOR_PATH, 0x92001e},
      {PvxFileItemProvider::ERROR_PARENT_TYPE_NOT_SUPPORTED, 0x14b0015},
      {PvxFileItemProvider::ERROR_NO_SERVICE, 0x14b0101},
      {PvxFileItemProvider::ERROR_NO_LISTING, 0x14b0102},
      {PvxFileItemProvider::ERROR_LISTING_INTERRUPTED, 0x14b0103},
      {PvxFileItemProvider::ERROR_OPERATION_NOT_SUPPORTED, 0x1c30005},
  };
  for (const auto& [code, number] : cases)
    EXPECT_EQ(code, number) << std::hex << number;
}

/// Takes what reaches the host's tracer while it lives, in place of the log that the tests read.
class TraceIds final : public Logging::Tracer {
 public:
  // The identity of a trace without its text. The defaulted comparison is what lets the matcher in
  // the test compare a whole record at once.
  struct Id {
    int level;
    std::uint16_t facility, number;
    bool operator==(const Id&) const = default;
  };

  // The host is given a bare pointer to this object, so the destructor has to put the log back
  // before the object is gone. Two of these must not overlap: the first to be destroyed would end
  // the capture of the other.
  TraceIds() { Host::SetTracer(this); }
  ~TraceIds() override { Testing::StartTraceLog(); }

  void Trace(void*, int level, std::uint16_t facility, std::uint16_t number, const char16_t*) override {
    ids.push_back({level, facility, number});
  }
  // Both ways of tracing end in the same list, and the two additional arguments are dropped. The
  // test thus does not depend on which of the two functions a caller uses.
  void TraceEx(void* context, int level, std::uint16_t facility, std::uint16_t number, const char16_t* text,
               std::uint64_t, std::uint32_t) override {
    Trace(context, level, facility, number, text);
  }
  // A traced error carries no facility and number, so there is nothing to record. The function is
  // overridden because the interface demands it.
  void TraceError(void*, int, const Common::Error&) override {}

  std::vector<Id> ids;
};

// The test framework finds this function through the type of its argument. Without it, a failure
// would show the record as raw bytes.
void PrintTo(const TraceIds::Id& id, std::ostream* out) {
  *out << '{' << id.level << ", " << id.facility << ", " << id.number << '}';
}

TEST(Boundary, TracesKeepTheirLevelsAndIds) {
  // Each case pairs an action with the one id that all of its traces must have. How many traces it
  // makes is left open.
  const struct {
    const char* record;
    std::function<void()> make;
    TraceIds::Id id;
  } cases[] = {
      {"an assertion report", [] { Common::AssertFailed("guarded", "boundary", 1); }, {5, 0, 27}},
      {"the stack of a kind mismatch",
       [] { static_cast<void>(Kiv::Util::Detail::MakeTypeMismatchError(Kiv::KIND_ARRAY, Kiv::KIND_NIL)); },
       {2, 0, 0}},
  };
  for (const auto& [record, make, id] : cases) {
    // The capture starts before the action and ends with the turn of the loop, so no trace of one
    // case is counted for the next.
    TraceIds traced;
    make();
    // `Each` is satisfied by an empty list, so the first condition is needed to notice an action
    // that traces nothing.
    EXPECT_THAT(traced.ids, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(id))) << record;
  }
}

/// A site as the host has it on record. Where the tag of the file was ours to choose, only its line is fixed.
struct RaiseSite {
  const char* file;
  // Without a value, the sum of tag and line is not compared. The file, the function and the line
  // are still checked.
  std::optional<std::uint64_t> tag;
  const char* function;
  std::uint32_t line;
  Common::ErrorLocation raised;
};

void ExpectSites(const std::vector<RaiseSite>& sites) {
  for (const RaiseSite& site : sites) {
    SCOPED_TRACE(std::string(site.file) + ":" + std::to_string(site.line));
    // The names are compared as text, because equal literals in two places need not have the same
    // address.
    EXPECT_STREQ(site.raised.file, site.file);
    EXPECT_STREQ(site.raised.function, site.function);
    EXPECT_EQ(site.raised.line, site.line);
    if (site.tag) {
      EXPECT_EQ(site.raised.LineTag, *site.tag + site.line);
    }
  }
}

template <typename Call>
Common::ErrorLocation SiteOfThrown(Call&& call) {
  // The location is returned by value, so it stays usable after the caught error is gone.
  return Testing::ErrorThrownBy(std::forward<Call>(call)).GetLocation();
}

Common::ErrorLocation SiteOfTraced() {
  const std::vector<Testing::TraceRecord> traces = Testing::TakeTraces();
  // Exactly one trace is expected, so whoever calls this must first have emptied the log of what
  // earlier steps left in it. If there is none, an empty location is returned rather than the last
  // element of an empty list, and the comparison of the sites fails too.
  EXPECT_EQ(traces.size(), 1U);
  return traces.empty() ? Common::ErrorLocation() : traces.back().error.GetLocation();
}

/// Where a run of the job control ends: cancelled before it starts, failed, thrown out of by its handler, or finished
/// by the outer of two nested runs after the inner one had thrown past it.
std::vector<Common::ErrorLocation> SitesOfJobControl() {
  // The order of the entries is part of the contract, since the caller picks them by index: 0 is
  // the cancelled run, 1 the failed one, 2 the throwing handler and 3 the nested runs.
  std::vector<Common::ErrorLocation> sites;
  Async::JobControl control;
  Async::CallAction failing(Async::Throwing(Testing::MakeError(1)));
  Testing::RecordingHandler cancelled, failed;
  // Cancelling before anything runs affects the next run only. The first `Perform` ends as
  // cancelled although its action would fail, and the second, on the same control, reaches that
  // failure.
  control.Cancel();
  control.Perform(failing, cancelled, nullptr);
  control.Perform(failing, failed, nullptr);
  sites.push_back(cancelled.GetResult().GetLocation());
  sites.push_back(failed.GetResult().GetLocation());
  // Whatever the first two runs have traced is thrown away, so that the next call of
  // `SiteOfTraced` finds one record.
  Testing::TakeTraces();

  // A handler that throws cannot be told about its own exception, so the error is looked for in
  // the trace log and not in a result.
  Testing::RecordingHandler throwing([] { throw Testing::MakeError(1); });
  control.Perform(*Async::MakeSuccessAction(), throwing, nullptr);
  sites.push_back(SiteOfTraced());

  Async::CallAction abandoned(Async::Throwing(std::bad_alloc()));
  // The inner run uses the same control while the outer one is still under way. The expectation
  // catches the exception, so the action goes on and reports success, and the outer run has to
  // finish what the inner one has left behind.
  Async::CallAction nesting([&](Async::ActionHandler& done) {
    EXPECT_THROW(control.Perform(abandoned, throwing, nullptr), std::bad_alloc);
    return Async::CompleteWithSuccess(done);
  });
  Testing::RecordingHandler outer;
  control.Perform(nesting, outer, nullptr);
  sites.push_back(SiteOfTraced());
  return sites;
}

/// Where a shared capture describes itself, and where it is cancelled while it waits.
std::pair<Common::ErrorLocation, Common::ErrorLocation> SitesOfAGateway() {
  const Testing::ManualService service;
  std::unique_ptr<Async::Gateway::Flag> creator, flag;
  Async::Gateway gateway(creator);
  Testing::RecordingHandler handler;
  // The creator's flag is still held at this point, so the capture cannot be granted and stays
  // pending, which leaves a request to describe and to cancel.
  const auto request = Async::Detail::GatewayLogic::Capture(gateway, flag, handler);
  // The description is read while the request is still waiting; the cancel after it completes the
  // handler, whose result gives the second site.
  const Common::ErrorLocation described = request->Describe().site;
  request->Cancel();
  return {described, handler.GetResult().GetLocation()};
}

/// Where step control describes what a step has thrown once the action before it has completed.
Common::ErrorLocation SiteOfAStepThatThrows(const std::function<void()>& step) {
  const auto control = std::make_shared<Async::StepControl>();
  Testing::RecordingHandler handler;
  Testing::ManualAction action;
  // The step is run for its exception, and the success after it is only reached if `step` returns.
  // What kind of exception it throws decides which of the three descriptions is chosen.
  Async::CallStep throwing([&](const Common::Error&) {
    step();
    return Common::Success;
  });
  // The handler has to be known before the action is performed, since the outcome is reported to
  // it. The action and the step are passed by address and must live until the action has
  // completed.
  control->Setup(handler, nullptr, nullptr);
  control->Perform(action, &throwing);
  // Only now does the step run, within this call. The exception does not come out here but turns
  // into the handler's result.
  action.Complete();
  return handler.GetResult().GetLocation();
}

/// Runs a work that its adaptor cancels between its quanta, or before it starts.
Common::ErrorLocation SiteOfACancelledQuantumWork(bool beforeTheStart) {
  struct CancelledWork final : Async::QuantumWork {
    Common::Error Execute(Async::QuantumProcessor& processor) override {
      // The cancel comes from inside the work, when the adaptor has already passed its first
      // check. The quantum handed over next then meets the second one, so the error has another
      // line than that of a work cancelled beforehand.
      adaptor->Cancel();
      Async::QuantumRefAdaptor quantum(call);
      return processor.Process(quantum);
    }
    Async::Detail::QuantumWorkAdaptor* adaptor = nullptr;
    // The quantum itself succeeds, so a failure can only come from the cancel.
    std::function<Common::Error()> call = [] { return Common::Success; };
  } work;
  Async::Detail::QuantumWorkAdaptor adaptor(work);
  // Work and adaptor refer to each other. The adaptor needs the work to be constructed, so the
  // pointer back is filled in afterwards and before anything is executed.
  work.adaptor = &adaptor;
  if (beforeTheStart)
    adaptor.Cancel();
  return adaptor.Execute().GetLocation();
}

// Each site is brought about by a real run, not copied from a constant, so the test also shows
// that the path to it still exists. The runs come first and the table compares their results.
TEST(Boundary, TheFrameworkRaisesAndDescribesAtTheSitesThatTheHostKnows) {
  constexpr const char* JOB_CONTROL = "enterprise/common/async/job_control";
  constexpr std::uint64_t JOB_CONTROL_TAG = 0x1ce6880afc17c50;
  constexpr const char* STEP_CONTROL = "enterprise/common/async/step_control";
  constexpr std::uint64_t STEP_CONTROL_TAG = 0x2e3870e85977c80d;
  constexpr const char* GATEWAY = "enterprise/common/async/gateway";
  constexpr std::uint64_t GATEWAY_TAG = 0x38af9bcf89587029;
  constexpr const char* IDLE_ACTION = "enterprise/common/async/idle_action";
  constexpr std::uint64_t IDLE_ACTION_TAG = 0x105ca0822a51ea53;
  constexpr const char* QUANTA = "enterprise/common/async/service/detail/quantum_work_adaptor";
  constexpr std::uint64_t QUANTA_TAG = 0x33ce162726a780b2;

  Testing::RecordingHandler finished;
  // The action is a temporary and gone after this statement. The job is kept and can still
  // describe itself although the action has already succeeded.
  const std::shared_ptr<Async::Job> baseJob =
      Async::MakeCancelDisablingAction(Async::MakeSuccessAction())->Perform(finished);
  // The helper takes traces out of the shared log, so it runs once and its four results are kept
  // for the rows below.
  const std::vector<Common::ErrorLocation> jobControl = SitesOfJobControl();
  const auto [captureDescribed, captureCancelled] = SitesOfAGateway();
  Async::IdleAction idle;
  Testing::RecordingHandler idleHandler;
  // An idle job does not end by itself, so its handler receives a result only from the cancel. The
  // description is taken before that, while the job is still waiting.
  const std::shared_ptr<Async::Job> idleJob = idle.Perform(idleHandler);
  const Common::ErrorLocation idleDescribed = idleJob->Describe().site;
  idleJob->Cancel();
  Testing::RecordingHandler synchronous;
  Async::MakeSynchronousAction([]() -> Common::Error { throw Testing::MakeError(1); })->Perform(synchronous);

  // The job control's descriptions of other exceptions, at lines 55, 60, 74 and 79, are missing: nothing reaches them.
  ExpectSites({
      {"enterprise/common/async/error", 0x67df8f2f6f6163e6, "Get", 41, Async::GetPendingResultError().GetLocation()},
      {"enterprise/common/async/base_job", 0xd9612b4aaebb8e17, "Describe", 28, baseJob->Describe().site},
      {JOB_CONTROL, JOB_CONTROL_TAG, "PreventiveCancel", 155, jobControl.at(0)},
      {JOB_CONTROL, JOB_CONTROL_TAG, "DescribeException", 50, jobControl.at(1)},
      {JOB_CONTROL, JOB_CONTROL_TAG, "DescribeException", 69, jobControl.at(2)},
      {JOB_CONTROL, JOB_CONTROL_TAG, "FinishRun", 665, jobControl.at(3)},
      {QUANTA, QUANTA_TAG, "Execute", 49, SiteOfACancelledQuantumWork(true)},
      {QUANTA, QUANTA_TAG, "Execute", 66, SiteOfACancelledQuantumWork(false)},
      {"enterprise/common/async/synchronous_action", 0x30ad4f7563758c33, "Perform", 25,
       synchronous.GetResult().GetLocation()},
      {GATEWAY, GATEWAY_TAG, "Describe", 188, captureDescribed},
      {GATEWAY, GATEWAY_TAG, "Cancel", 160, captureCancelled},
      {IDLE_ACTION, IDLE_ACTION_TAG, "Cancel", 28, idleHandler.GetResult().GetLocation()},
      {IDLE_ACTION, IDLE_ACTION_TAG, "Describe", 33, idleDescribed},
      {STEP_CONTROL, STEP_CONTROL_TAG, "DescribeException", 54,
       SiteOfAStepThatThrows([] { throw Testing::MakeError(1); })},
      {STEP_CONTROL, STEP_CONTROL_TAG, "DescribeStdException", 59,
       SiteOfAStepThatThrows([] { throw std::runtime_error(""); })},
      {STEP_CONTROL, STEP_CONTROL_TAG, "DescribeUnknownException", 64, SiteOfAStepThatThrows([] { throw 1; })},
  });
}

/// The library's own units, except that there are no composites to be had.
class FactoryWithoutComposites final : public Kiv::Construction::UnitFactory {
 public:
  using Unit = std::unique_ptr<Kiv::Construction::Unit>;

  // All functions but `CreateComposite` pass their arguments on unchanged to the library's
  // factory. The serializer thus behaves as usual up to the moment when it needs a composite.
  Unit CreateNil() override { return units_.CreateNil(); }
  Unit CreateBoolean(bool value) override { return units_.CreateBoolean(value); }
  Unit CreateByte(unsigned char value) override { return units_.CreateByte(value); }
  Unit CreateSByte(signed char value) override { return units_.CreateSByte(value); }
  Unit CreateWord(unsigned short value) override { return units_.CreateWord(value); }
  Unit CreateSWord(short value) override { return units_.CreateSWord(value); }
  Unit CreateDWord(unsigned int value) override { return units_.CreateDWord(value); }
  Unit CreateSDWord(int value) override { return units_.CreateSDWord(value); }
  Unit CreateQWord(unsigned long long value) override { return units_.CreateQWord(value); }
  Unit CreateSQWord(long long value) override { return units_.CreateSQWord(value); }
  Unit CreateDouble(double value) override { return units_.CreateDouble(value); }
  Unit CreateBlob(const Kiv::Blob& value) override { return units_.CreateBlob(value); }
  Unit CreateGuid(const Common::Guid& value) override { return units_.CreateGuid(value); }
  Unit CreateString(const Common::String& value) override { return units_.CreateString(value); }
  Unit CreateError(const Common::Error& value) override { return units_.CreateError(value); }
  Unit CreateArray() override { return units_.CreateArray(); }
  // The null pointer takes the place of a unit that could not be made. It leads the serializer to
  // its refusal when an object is to be finished.
  Unit CreateComposite() override { return nullptr; }
  // The value is a reference to a `std::unique_ptr`, passed along as it is, so whatever the real
  // factory does with its ownership also reaches the caller.
  std::unique_ptr<Kiv::View::Trait> CreateTrait(const Kiv::Name& name, Unit& value) override {
    return units_.CreateTrait(name, value);
  }
  std::unique_ptr<Kiv::Construction::Property> CreateProperty(const Kiv::Name& name, Unit& unit) override {
    return units_.CreateProperty(name, unit);
  }

 private:
  // The reference is bound to the default factory, which this class neither owns nor destroys.
  Kiv::Construction::UnitFactory& units_ = Kiv::DefaultUnitFactory();
};

/// Where the serializer refuses a member of an object of the given kind, or, without a member, an object that it cannot
/// build.
Common::ErrorLocation SiteOfARefusedObject(const char* kind, bool withMember) {
  // The factory and the output are declared before the serializer that is given both, so they are
  // destroyed after it.
  FactoryWithoutComposites factory;
  std::unique_ptr<Kiv::Construction::Unit> output;
  const std::unique_ptr<Serialization::Serializer> serializer = Serialization::CreateKIVSerializer(factory, &output);
  // The whole sequence is one call, since different refusals come at different moments. The first
  // exception ends it, and the calls after that are not made.
  return SiteOfThrown([&] {
    serializer->BeginObject(Serialization::MetaInfo(kind));
    // A kind that does not expect this member is refused for it. With "object" the member is left
    // out, so that the missing composite is the only reason to fail.
    if (withMember)
      serializer->SerializeBool(Serialization::MetaInfo("stray"), true);
    serializer->EndObject(Serialization::MetaInfo(kind));
  });
}

// Covers sites outside the framework of jobs. Two kinds occur: errors that a function returns or
// makes, whose location is read at once, and errors that are thrown, which `SiteOfThrown` catches
// first.
TEST(Boundary, ValuesObjectsAndProvidersRaiseAtTheSitesThatTheHostKnows) {
  constexpr const char* SERIALIZER = "enterprise/common/kiv/serialize/kiv_serializer";
  constexpr std::uint64_t SERIALIZER_TAG = 0x5e4fae3e3f78d378;
  constexpr const char* WORK = "enterprise/managers/vosk/providers/common/impl/item_providing_work";
  constexpr std::uint64_t WORK_TAG = 0xa4a4a00d9ec24c7f;
  constexpr const char* REGISTRY = "enterprise/common/runtime/component_registry";

  // The collector is only needed as an argument: both works are refused for their null iterator.
  // The null pointers are written with their full types to choose between the overload for a
  // shared and the one for a unique iterator, which have separate lines.
  Testing::ItemCollector consumer;
  // Nothing is registered here, so a lookup finds no file system for the path and reaches the
  // error that the last row expects.
  const Files::VfsRegistryHelper noFileSystems;

  // The sites of the add-ons, of the file provider and of the selections are reached through their layers' fakes, and
  // their own tests hold them.
  ExpectSites({
      {REGISTRY, std::nullopt, "MakeNotFoundError", 48, Core::MakeNotFoundError(317).GetLocation()},
      {REGISTRY, std::nullopt, "MakeBadCastError", 56, Core::MakeBadCastError(317, "N4Some5OtherE").GetLocation()},
      {"enterprise/core/addons/loader_provider_client", std::nullopt, "LoadModule", 35,
       Core::GetAddonLoaderProviderClient().GetLoader()->LoadModule(u"any").GetLocation()},
      {SERIALIZER, SERIALIZER_TAG, "Process", 521, SiteOfARefusedObject("optional", true)},
      {SERIALIZER, SERIALIZER_TAG, "Process", 414, SiteOfARefusedObject("raw_ptr", true)},
      {SERIALIZER, SERIALIZER_TAG, "Finalize", 214, SiteOfARefusedObject("object", false)},
      {WORK, WORK_TAG, "ItemsProvidingWork", 70,
       SiteOfThrown([&] { return Pvx::ItemsProvidingWork(std::shared_ptr<Pvx::ItemIterator>(), consumer); })},
      {WORK, WORK_TAG, "ItemsProvidingWork", 80,
       SiteOfThrown([&] { return Pvx::ItemsProvidingWork(std::unique_ptr<Pvx::ItemIterator>(), consumer); })},
      {"enterprise/file_manager/addons_helper/impl/vfs_registry_helper", 0xf90d7680f0714eec - 121, "GetVfs", 121,
       SiteOfThrown([&] { return noFileSystems.GetVfs(u"/data", {}); })},
  });
}

}  // namespace
