#include "serialization/kiv_serializer.h"

#include <optional>
#include <string_view>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "common/format_text.h"
#include "common/safe_assert.h"
#include "kiv/algorithms/copy.h"
#include "kiv/algorithms/utils.h"
#include "kiv/error_codes.h"
#include "kiv/visitors.h"
#include "serialization/containers.h"
#include "serialization/error_codes.h"

namespace Kiv::Serialization {
namespace {

namespace Names = ::Serialization::Names;
using Construction::UnitFactory;
using ::Serialization::MetaInfo;
using ::Serialization::MetaInfoTrait;
using ::Serialization::SharedBuffer;
using ::Serialization::TraitList;
using UnitPtr = std::unique_ptr<Construction::Unit>;

/// A short list is written for every listed file, so the first few of a sequence take no allocation.
template <typename T>
using ShortVector = boost::container::small_vector<T, 4>;

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/serialize/kiv_serializer", 0x5e4fae3e3f78d378};

template <typename... Arguments>
[[noreturn]] void ThrowUnexpectedNode(Common::ErrorLocation location, Common::TextId text,
                                      const Arguments&... arguments) {
  throw Common::Error(ErrorCode::UnexpectedNode, Common::FormatText(Common::GetText(text), arguments...), location);
}

bool CheckChild(const UnitPtr& child, int line) {
  if (!child)
    Common::AssertFailed("value.get()", SOURCE.path, line);
  return child != nullptr;
}

std::string_view OrEmpty(const char* text) { return text ? text : ""; }

UnitPtr CreateNarrowString(const char* utf8, UnitFactory& factory) {
  return factory.CreateString(Common::MakeUtf16String(utf8));
}

void AddTraits(Construction::Unit& unit, const TraitList& traits, UnitFactory& factory) {
  if (!traits)
    return;
  for (const MetaInfoTrait& trait : *traits) {
    const Name name{std::string(OrEmpty(trait.name))};
    if (OrEmpty(trait.valueKind) == ::Serialization::STRING_VALUE)
      Util::AddTrait(unit, name, CreateNarrowString(trait.value, factory), factory);
    else if (OrEmpty(trait.valueKind) == ::Serialization::NIL_VALUE)
      Util::AddFlagTrait(unit, name, factory);
    else
      Common::AssertFailed("false && \"Unknown trait value type!\"", SOURCE.path, 151);
  }
}

void Decorate(Construction::Unit& unit, const MetaInfo& info, UnitFactory& factory) {
  if (info.version != 0)
    Util::AddTrait(unit, "Version", factory.CreateQWord(info.version), factory);
  AddTraits(unit, info.primaryTraits, factory);
  AddTraits(unit, info.secondaryTraits, factory);
}

/// An open object: it collects the units of its members, and at its end makes its own of them.
class ProcessingNode : Common::NonCopyable {
 public:
  virtual ~ProcessingNode() = default;

  virtual UnitPtr TakeUnit() = 0;

  /// Takes the unit of a member.
  virtual void Process(const std::string& name, UnitPtr& child) = 0;

  virtual const MetaInfo& GetMetaInfo() const = 0;

  /// Ends the object, which becomes a member of its parent. A failure uses its own members up, so there is no retrying.
  virtual void Finalize() = 0;
};

class SimpleNode : public ProcessingNode {
 public:
  /// Only the root has no parent.
  SimpleNode(ProcessingNode* parent, const MetaInfo& info, UnitFactory& factory)
      : parent_(parent), info_(info), factory_(factory) {}

  UnitPtr TakeUnit() final { return std::move(unit_); }
  const MetaInfo& GetMetaInfo() const final { return info_; }

  void Finalize() final {
    if (!parent_)
      return;
    UnitPtr unit = Build();
    if (!unit)
      ThrowUnexpectedNode(SOURCE.At("Finalize", 214), ::Serialization::TEXT_OBJECT_WITHOUT_UNIT, info_.name);
    Decorate(*unit, info_, factory_);
    parent_->Process(info_.name, unit);
  }

 protected:
  /// The object's unit, not yet decorated.
  virtual UnitPtr Build() = 0;

  UnitFactory& GetFactory() const { return factory_; }

  /// Keeps the member that the object stands for, in place of an earlier one.
  void SetUnit(UnitPtr unit) { unit_ = std::move(unit); }

  UnitPtr TakeUnitOrNil() { return unit_ ? TakeUnit() : factory_.CreateNil(); }

  /// Adds a trait whose value is the name of this node's kind. Those names are ASCII.
  void AddKindTrait(Construction::Unit& unit, const Name& trait) const {
    Util::AddTrait(unit, trait, factory_.CreateString(Common::WidenBytes(info_.name)), factory_);
  }

 private:
  ProcessingNode* const parent_;
  const MetaInfo info_;
  UnitPtr unit_;
  UnitFactory& factory_;
};

struct NamedAutoPtrHolder {
  std::string name;
  UnitPtr unit;
};

/// An object that is no more than its last member.
class BridgeNode final : public SimpleNode {
 public:
  using SimpleNode::SimpleNode;

  void Process(const std::string&, UnitPtr& child) override { SetUnit(std::move(child)); }

 private:
  UnitPtr Build() override { return TakeUnit(); }
};

class CompositeNode final : public SimpleNode {
 public:
  using SimpleNode::SimpleNode;

  void Process(const std::string& name, UnitPtr& child) override {
    if (CheckChild(child, 176))
      children_.push_back({name, std::move(child)});
  }

 private:
  UnitPtr Build() override {
    if (UnitPtr polymorph = BuildPolymorph())
      return polymorph;

    UnitPtr composite = GetFactory().CreateComposite();
    for (auto& [name, unit] : children_)
      Util::AddProperty(*composite, Name(std::move(name)), unit, GetFactory());
    return composite;
  }

  /// Of nothing but a class identifier and a composite object, the object marked with its class; otherwise null.
  UnitPtr BuildPolymorph() {
    if (children_.size() != 2)
      return nullptr;
    UnitPtr* const classId = FindChild(Names::CLASS_ID);
    UnitPtr* const object = FindChild(Names::OBJECT);
    if (!classId || !object || !Util::IsComposite(**object))
      return nullptr;

    Util::AddTrait(**object, "IsPolymorph", *classId, GetFactory());
    return std::move(*object);
  }

  UnitPtr* FindChild(std::string_view name) {
    for (NamedAutoPtrHolder& child : children_) {
      if (child.name == name)
        return &child.unit;
    }
    return nullptr;
  }

  std::vector<NamedAutoPtrHolder> children_;
};

class ContainerNode final : public SimpleNode {
 public:
  using SimpleNode::SimpleNode;

  void Process(const std::string&, UnitPtr& child) override {
    if (CheckChild(child, 170))
      elements_.push_back(std::move(child));
  }

 private:
  UnitPtr Build() override {
    UnitPtr array = GetFactory().CreateArray();
    AddKindTrait(*array, "IsContainer");
    Construction::ArrayValue* const value = AsArray(*array);
    for (UnitPtr& element : elements_)
      value->PushBack(element);
    return array;
  }

  ShortVector<UnitPtr> elements_;
};

class RawPtrNode final : public SimpleNode {
 public:
  using SimpleNode::SimpleNode;

  void Process(const std::string& name, UnitPtr& child) override {
    if (name == Names::PTR_MARK) {
      mark_ = std::move(child);
    } else if (name == Names::PTR_VALUE) {
      SetUnit(std::move(child));
    } else {
      ThrowUnexpectedNode(SOURCE.At("Process", 414), ::Serialization::TEXT_UNEXPECTED_POINTER_CHILD, GetMetaInfo().name,
                          name);
    }
  }

 private:
  UnitPtr Build() override {
    UnitPtr value = TakeUnitOrNil();
    AddKindTrait(*value, "IsReference");
    Util::AddTrait(*value, "ptr_mark", mark_, GetFactory());  // The factory refuses a missing mark.
    return value;
  }

  UnitPtr mark_;
};

class SmartPtrNode final : public SimpleNode {
 public:
  using SimpleNode::SimpleNode;

  void Process(const std::string& name, UnitPtr& child) override {
    if (name == Names::CLASS_ID)
      classId_ = std::move(child);
    else
      SetUnit(std::move(child));
  }

 private:
  UnitPtr Build() override {
    UnitPtr object = TakeUnitOrNil();
    AddKindTrait(*object, "IsReference");
    if (classId_)
      Util::AddTrait(*object, "IsPolymorph", classId_, GetFactory());
    return object;
  }

  UnitPtr classId_;
};

class OptionalTypeNode final : public SimpleNode {
 public:
  using SimpleNode::SimpleNode;

  void Process(const std::string& name, UnitPtr& child) override {
    if (name == Names::IS_NULL || name == Names::IS_INIT) {
      state_ = {name, std::move(child)};
    } else if (name == Names::VALUE) {
      SetUnit(Util::HasTrait(*child, "IsOptional") ? Wrap(child) : std::move(child));
    } else {
      ThrowUnexpectedNode(SOURCE.At("Process", 521), ::Serialization::TEXT_UNEXPECTED_OPTIONAL_CHILD,
                          GetMetaInfo().name, name);
    }
  }

 private:
  /// Keeps the traits of an inner optional apart from those of this one.
  UnitPtr Wrap(UnitPtr& inner) {
    UnitPtr wrapper = GetFactory().CreateComposite();
    Util::AddProperty(*wrapper, "value", inner, GetFactory());
    Util::AddFlagTrait(*wrapper, "IsRecursive", GetFactory());
    return wrapper;
  }

  UnitPtr Build() override {
    UnitPtr value = TakeUnitOrNil();
    AddKindTrait(*value, "IsOptional");
    Util::AddTrait(*value, Name(state_.name), state_.unit, GetFactory());  // The factory refuses a missing state.
    return value;
  }

  NamedAutoPtrHolder state_;
};

using NodeMaker = std::unique_ptr<ProcessingNode> (*)(ProcessingNode& parent, const MetaInfo&, UnitFactory&);

template <typename Node>
std::unique_ptr<ProcessingNode> MakeNode(ProcessingNode& parent, const MetaInfo& info, UnitFactory& factory) {
  return std::make_unique<Node>(&parent, info, factory);
}

constexpr std::pair<std::string_view, NodeMaker> NODE_REGISTRY[] = {
    {Names::VECTOR, MakeNode<ContainerNode>},
    {Names::MAP, MakeNode<ContainerNode>},
    {Names::MULTIMAP, MakeNode<ContainerNode>},
    {Names::SET, MakeNode<ContainerNode>},
    {Names::LIST, MakeNode<ContainerNode>},
    {Names::RAW_PTR, MakeNode<RawPtrNode>},
    {Names::SHARED_PTR, MakeNode<SmartPtrNode>},
    {Names::AUTO_PTR, MakeNode<SmartPtrNode>},
    {Names::OPTIONAL_TYPE, MakeNode<OptionalTypeNode>},
    {Names::OPTIONAL, MakeNode<OptionalTypeNode>},
    {Names::CHECKED_TYPE, MakeNode<OptionalTypeNode>},
};

/// Null for the name of a plain object.
NodeMaker FindNodeMaker(std::string_view name) {
  for (const auto& [kind, maker] : NODE_REGISTRY) {
    if (kind == name)
      return maker;
  }
  return nullptr;
}

class KIVSerializer final : public KivAwareSerializer {
 public:
  KIVSerializer(UnitFactory& factory, UnitPtr& output)
      : root_(nullptr, MetaInfo(), factory), output_(output), factory_(factory) {}

  // Not through the base's map, which would cost each serializer two allocations.
  void* CastTo(const char* name) override {
    return OrEmpty(name) == Common::CastKey<KivAwareSerializer>() ? static_cast<KivAwareSerializer*>(this) : nullptr;
  }

  Serializer& SerializeBool(const MetaInfo& info, bool value) override {
    return AddValue(info, factory_.CreateBoolean(value));
  }
  Serializer& SerializeUInt8(const MetaInfo& info, unsigned char value) override {
    return AddValue(info, factory_.CreateByte(value));
  }
  Serializer& SerializeGuid(const MetaInfo& info, const Common::Guid& value) override {
    return AddValue(info, factory_.CreateGuid(value));
  }
  Serializer& SerializeError(const MetaInfo& info, const Common::Error& value) override {
    return AddValue(info, factory_.CreateError(value));
  }
  Serializer& SerializeString(const MetaInfo& info, const Common::String& value) override {
    return AddValue(info, factory_.CreateString(value));
  }
  Serializer& SerializeUInt32(const MetaInfo& info, const std::uint32_t& value) override {
    return AddValue(info, factory_.CreateDWord(value));
  }
  Serializer& SerializeDouble(const MetaInfo& info, const double& value) override {
    return AddValue(info, factory_.CreateDouble(value));
  }
  Serializer& SerializeUInt64(const MetaInfo& info, const std::uint64_t& value) override {
    return AddValue(info, factory_.CreateQWord(value));
  }
  Serializer& SerializeInt32(const MetaInfo& info, const std::int32_t& value) override {
    return AddValue(info, factory_.CreateSDWord(value));
  }
  Serializer& SerializeInt64(const MetaInfo& info, const std::int64_t& value) override {
    return AddValue(info, factory_.CreateSQWord(value));
  }
  Serializer& SerializeNarrowString(const MetaInfo& info, const std::string& utf8) override {
    return AddValue(info, CreateNarrowString(utf8.c_str(), factory_));
  }
  Serializer& SerializeInt16(const MetaInfo& info, const std::int16_t& value) override {
    return AddValue(info, factory_.CreateSWord(value));
  }
  Serializer& SerializeUInt16(const MetaInfo& info, const std::uint16_t& value) override {
    return AddValue(info, factory_.CreateWord(value));
  }
  Serializer& SerializeBlob(const MetaInfo& info, const Blob& value) override {
    return AddValue(info, factory_.CreateBlob(value));
  }
  Serializer& SerializeBuffer(const MetaInfo& info, const SharedBuffer& value) override {
    return SerializeBlob(info, Blob(value.data.get(), value.data.get() + value.size));
  }

  Serializer& SerializeUnit(const MetaInfo& info, const View::Unit* unit) override {
    if (unit)
      return AddValue(info, Util::CopyUnitWithValue(*unit, factory_));
    UnitPtr nil = factory_.CreateNil();
    Util::AddFlagTrait(*nil, "IsEmpty", factory_);
    return AddValue(info, std::move(nil));
  }

  void GetBytes(Blob& out) override { out.clear(); }
  SharedBuffer GetBuffer() override { return {}; }

  MetaInfo GetCurrentMetaInfo() override {
    EnsureObjectIsOpen(SOURCE.At("GetCurrentMetaInfo", __LINE__));
    return pending_ ? *pending_ : nodes_.back()->GetMetaInfo();
  }

  Serializer& BeginObject(const MetaInfo& info) override {
    if (const NodeMaker maker = FindNodeMaker(info.name)) {
      MaterializePending(MakeNode<BridgeNode>);
      PushNode(maker, info);
    } else {
      MaterializePending(MakeNode<CompositeNode>);
      pending_ = info;
    }
    return *this;
  }

  Serializer& EndObject(const MetaInfo&) override {
    EnsureObjectIsOpen(SOURCE.At("EndObject", __LINE__));

    // The mark stays if anything below throws. The object then remains open without its members, and the calls meant
    // for the enclosing objects must not take it for theirs.
    if (std::exchange(endFailed_, true))
      ThrowUnexpectedNode(SOURCE.At("EndObject", __LINE__), ::Serialization::TEXT_TREE_ABANDONED);
    MaterializePending(MakeNode<CompositeNode>);
    nodes_.back()->Finalize();
    endFailed_ = false;

    nodes_.pop_back();
    if (nodes_.empty())
      output_ = root_.TakeUnit();
    return *this;
  }

  void SetContext(void* context) override { context_ = context; }
  void* GetContext() override { return context_; }

 private:
  Serializer& AddValue(const MetaInfo& info, UnitPtr unit) {
    Decorate(*unit, info, factory_);
    MaterializePending(info.name.empty() ? MakeNode<BridgeNode> : MakeNode<CompositeNode>);
    if (nodes_.empty())
      output_ = std::move(unit);
    else
      nodes_.back()->Process(info.name, unit);
    return *this;
  }

  void PushNode(NodeMaker maker, const MetaInfo& info) {
    nodes_.push_back(maker(nodes_.empty() ? root_ : *nodes_.back(), info, factory_));
  }

  void MaterializePending(NodeMaker maker) {
    if (!pending_)
      return;
    PushNode(maker, *pending_);
    pending_.reset();
  }

  void EnsureObjectIsOpen(Common::ErrorLocation location) const {
    if (!pending_ && nodes_.empty())
      ThrowUnexpectedNode(location, ::Serialization::TEXT_NO_OPEN_OBJECT);
  }

  ShortVector<std::unique_ptr<ProcessingNode>> nodes_;  ///< The open objects, the innermost last.
  BridgeNode root_;                                     ///< The parent of each outermost object.
  std::optional<MetaInfo> pending_;  ///< The innermost object, until its first member decides which node it gets.
  bool endFailed_ = false;
  UnitPtr& output_;
  UnitFactory& factory_;
  void* context_ = nullptr;
};

}  // namespace
}  // namespace Kiv::Serialization

namespace Serialization {

using Kiv::Construction::Unit;
using Kiv::Construction::UnitFactory;

std::unique_ptr<Serializer> CreateKIVSerializer(UnitFactory& factory, std::unique_ptr<Unit>* output) {
  output->reset();
  return std::make_unique<Kiv::Serialization::KIVSerializer>(factory, *output);
}

template <typename Element>
std::unique_ptr<Unit> SerializeToKivUnit(const std::vector<Element>& list, UnitFactory& factory) {
  std::unique_ptr<Unit> result;
  Kiv::Serialization::KIVSerializer serializer(factory, result);
  SerializeVector(serializer, MetaInfo("Root"), list);
  return result;
}

template std::unique_ptr<Unit> SerializeToKivUnit(const std::vector<Common::String>&, UnitFactory&);
template std::unique_ptr<Unit> SerializeToKivUnit(const std::vector<std::string>&, UnitFactory&);

}  // namespace Serialization
