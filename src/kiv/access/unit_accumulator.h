#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "kiv/access/unit_builder.h"

namespace Kiv::Util {

/// A builder that can also go back to what it has built. Naming a property again reopens it: nil is replaced, any other
/// value is assigned to and so must keep its kind, a composite is entered, and an array is refilled from its first
/// element on. An array begun in place of anything but nil or an array raises `AssignKindMismatch`.
///
/// Any other value that has no place is dropped without an error: a second one for a part that is no array, or one that
/// would be assigned to a container. After an error the open parts stay as the failed call left them.
class UnitAccumulator final : public UnitBuilder {
 public:
  /// The factory must outlive the accumulator.
  explicit UnitAccumulator(Construction::UnitFactory& factory);

  void Add() override;
  void Add(bool value) override { AddValue(value); }
  void Add(unsigned char value) override { AddValue(value); }
  void Add(signed char value) override { AddValue(value); }
  void Add(unsigned short value) override { AddValue(value); }
  void Add(short value) override { AddValue(value); }
  void Add(unsigned int value) override { AddValue(value); }
  void Add(int value) override { AddValue(value); }
  void Add(unsigned long long value) override { AddValue(value); }
  void Add(long long value) override { AddValue(value); }
  void Add(double value) override { AddValue(value); }
  void Add(const Blob& value) override { AddValue(value); }
  void Add(const Common::Guid& value) override { AddValue(value); }
  void Add(const Common::String& value) override { AddValue(value); }
  void Add(const Common::Error& value) override { AddValue(value); }
  void BeginArray() override;
  void BeginComposite() override;
  void BeginProperty(const Name& name) override;
  void BeginTrait(const Name& name) override;
  void End() override;
  std::unique_ptr<Construction::Unit> Release() override;

 private:
  enum FrameKind : std::uint32_t {
    FRAME_ROOT,
    FRAME_NEW_PROPERTY,
    FRAME_EXISTING_PROPERTY,
    FRAME_EXISTING_ARRAY,
    FRAME_TRAIT,
    FRAME_NEW_ELEMENT,
    FRAME_EXISTING_ELEMENT,
  };

  /// An open part.
  struct Frame {
    void Own(std::unique_ptr<Construction::Unit> value);

    Name name{};
    FrameKind kind = FRAME_ROOT;
    Construction::Unit* unit = nullptr;           ///< Null until there is a value.
    std::unique_ptr<Construction::Unit> owned{};  ///< The same unit, unless it is in the tree already.
    std::uint64_t size = 0;                       ///< Of an existing array, when it was reopened.
    std::uint64_t next = 0;                       ///< The element of that array to be reused next.
  };

  template <typename T>
  void AddValue(const T& value) {
    if (TakesValue())
      Place(CreateUnit(factory_, value));
  }

  bool TakesValue() const;
  void Place(std::unique_ptr<Construction::Unit> value);
  void AssignToTop(const View::Unit& value);
  Construction::Unit& GetParentFor(const Name& name, const char* function) const;

  Construction::UnitFactory& factory_;
  std::deque<Frame> frames_;  ///< The root at the front. Every frame but the last has a unit.
  std::unique_ptr<Construction::Unit> result_;
};

UnitBuilderHandle MakeUnitAccumulator(Construction::UnitFactory& factory);

}  // namespace Kiv::Util
