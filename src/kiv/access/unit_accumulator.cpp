/*
 * Builds a tree with a stack of frames, one for each open part, where the last frame is the part
 * that the next call acts on. A new unit is owned by its frame and joins its parent only in `End`,
 * while a reopened unit is in the tree already and is changed in place. Values pass through
 * `Place`, which fills the open part, assigns to a reopened unit or opens an element.
 */
#include "kiv/access/unit_accumulator.h"

#include <utility>

#include "common/format_text.h"
#include "kiv/access/error_codes.h"
#include "kiv/algorithms/assign.h"
#include "kiv/algorithms/utils.h"
#include "kiv/visitors.h"

namespace Kiv::Util {
namespace {

constexpr Common::SourceFile SOURCE{"enterprise/common/kiv/unit_accumulator", 0xe3508c1d7b92a64f};

bool IsNil(const View::Unit& unit) { return GetValueTypeIndex(unit) == KIND_NIL; }
// Depends on the numbering of the kinds: everything from `KIND_ARRAY` upward counts as a
// container.
bool IsContainer(const View::Unit& unit) { return GetValueTypeIndex(unit) >= KIND_ARRAY; }

}  // namespace

void UnitAccumulator::Frame::Own(std::unique_ptr<Construction::Unit> value) {
  owned = std::move(value);
  unit = owned.get();
}

UnitAccumulator::UnitAccumulator(Construction::UnitFactory& factory) : factory_(factory), frames_(1) {}

void UnitAccumulator::Add() {
  if (TakesValue())
    Place(factory_.CreateNil());
}

void UnitAccumulator::BeginArray() {
  Frame& top = frames_.back();
  // Only the frame's kind changes here, and no array is created. Left as an existing property, the
  // frame would send the values that follow to `AssignToTop`, which drops them when the target is
  // an array.
  if (top.kind == FRAME_EXISTING_PROPERTY && IsArray(*top.unit)) {
    top.kind = FRAME_EXISTING_ARRAY;
    // The size is read once, so elements appended later are not taken for old ones. Reopening [1,
    // 2] and adding 7, 8 and 9 assigns to the first two and appends 9; adding only 7 leaves [7,
    // 2].
    top.size = GetArraySize(*top.unit);
  } else if (TakesValue()) {
    Place(factory_.CreateArray());
  }
}

void UnitAccumulator::BeginComposite() {
  if (TakesValue())
    Place(factory_.CreateComposite());
}

void UnitAccumulator::BeginProperty(const Name& name) {
  if (Construction::Property* property = FindProperty(GetParentFor(name, "BeginProperty"), name))
    frames_.push_back({.name = name, .kind = FRAME_EXISTING_PROPERTY, .unit = &property->GetUnit()});
  else
    frames_.push_back({.name = name, .kind = FRAME_NEW_PROPERTY});
}

void UnitAccumulator::BeginTrait(const Name& name) {
  // Called only for its check that the open part has a unit. Unlike a property, a trait is never
  // looked up and reopened.
  GetParentFor(name, "BeginTrait");
  frames_.push_back({.name = name, .kind = FRAME_TRAIT});
}

void UnitAccumulator::End() {
  // Leaves an empty root frame in the place of the closed one. For the root this makes the builder
  // ready for the next tree; any other frame is popped below.
  Frame frame = std::exchange(frames_.back(), {});
  if (frame.kind == FRAME_ROOT) {
    // Replaces a tree that was closed earlier and not released; closing a root that got no value
    // makes the result null.
    result_ = std::move(frame.owned);
    return;
  }

  frames_.pop_back();
  Construction::Unit& parent = *frames_.back().unit;
  if (frame.kind == FRAME_NEW_PROPERTY)
    AddProperty(parent, frame.name, frame.owned, factory_);
  else if (frame.kind == FRAME_TRAIT)
    AddTrait(parent, frame.name, frame.owned, factory_);
  else if (frame.kind == FRAME_NEW_ELEMENT)
    AddUnitToArray(parent, frame.owned);
}

std::unique_ptr<Construction::Unit> UnitAccumulator::Release() { return std::move(result_); }

bool UnitAccumulator::TakesValue() const {
  const Frame& top = frames_.back();
  return top.kind != FRAME_ROOT || !top.unit || IsNil(*top.unit) || IsArray(*top.unit);
}

void UnitAccumulator::Place(std::unique_ptr<Construction::Unit> value) {
  Frame& top = frames_.back();
  if (!top.unit) {
    top.Own(std::move(value));
  } else if (IsNil(*top.unit)) {
    if (top.kind != FRAME_ROOT)
      top.kind = FRAME_NEW_PROPERTY;
    top.Own(std::move(value));
  } else if (top.kind == FRAME_EXISTING_PROPERTY) {
    AssignToTop(*value);
  } else if (top.kind == FRAME_EXISTING_ARRAY && top.next < top.size) {
    // The frame is pushed first because `AssignToTop` writes to the unit of the last frame. It
    // owns nothing, as the element is in the tree already, so `End` merely pops it.
    frames_.push_back({.kind = FRAME_EXISTING_ELEMENT, .unit = GetArrayElement(*top.unit, top.next)});
    ++top.next;
    AssignToTop(*value);
  } else {
    frames_.push_back({.kind = FRAME_NEW_ELEMENT});
    frames_.back().Own(std::move(value));
  }
}

// A target that is no container always goes through `Assign`, so beginning a composite over a
// reopened 5 raises `AssignKindMismatch`. A plain value for a container changes nothing.
void UnitAccumulator::AssignToTop(const View::Unit& value) {
  Construction::Unit& target = *frames_.back().unit;
  // A container is only reopened, but a composite refuses an array: it would drop every element that follows.
  if (!IsContainer(target) || (IsComposite(target) && IsArray(value)))
    Assign(target, value, factory_);
}

Construction::Unit& UnitAccumulator::GetParentFor(const Name& name, const char* function) const {
  Construction::Unit* parent = frames_.back().unit;
  if (!parent) {
    throw ModuleError(ErrorCode::General, Common::FormatText(Common::GetText(TEXT_NO_PARENT_UNIT), name.GetText()),
                      SOURCE.At(function, __LINE__));
  }
  return *parent;
}

UnitBuilderHandle MakeUnitAccumulator(Construction::UnitFactory& factory) {
  return {std::make_shared<UnitAccumulator>(factory), &factory};
}

}  // namespace Kiv::Util
