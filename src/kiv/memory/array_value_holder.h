#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "kiv/construction.h"
#include "kiv/memory/members.h"

namespace Kiv {

class ArrayValueHolder final : public Construction::ArrayValue {
  using ViewProcessor = ItemProcessor<const View::Unit>;
  using ModificationProcessor = ItemProcessor<Modification::Unit>;
  using ConstructionProcessor = ItemProcessor<Construction::Unit>;

 public:
  bool IsEmpty() const override { return elements_.empty(); }
  std::uint64_t GetSize() const override { return elements_.size(); }

  bool Front(ViewProcessor& processor) const override { return At(0, processor); }
  bool Front(ModificationProcessor& processor) override { return At(0, processor); }
  bool Front(ConstructionProcessor& processor) override { return At(0, processor); }

  // For an empty array the index wraps around, and fails the range check.
  bool Back(ViewProcessor& processor) const override { return At(GetSize() - 1, processor); }
  bool Back(ModificationProcessor& processor) override { return At(GetSize() - 1, processor); }
  bool Back(ConstructionProcessor& processor) override { return At(GetSize() - 1, processor); }

  bool At(std::uint64_t index, ViewProcessor& processor) const override { return processor.Process(Element(index)); }
  bool At(std::uint64_t index, ModificationProcessor& processor) override { return processor.Process(Element(index)); }
  bool At(std::uint64_t index, ConstructionProcessor& processor) override { return processor.Process(Element(index)); }

  void ForEach(ViewProcessor& processor) const override { ProcessMembers(elements_, processor); }
  void ForEach(ModificationProcessor& processor) override { ProcessMembers(elements_, processor); }
  void ForEach(ConstructionProcessor& processor) override { ProcessMembers(elements_, processor); }

  void Insert(std::uint64_t index, std::unique_ptr<View::Unit> source) override;
  void PushBack(std::unique_ptr<View::Unit> source) override { Insert(GetSize(), std::move(source)); }
  void PushFront(std::unique_ptr<View::Unit> source) override { Insert(0, std::move(source)); }

  void Insert(std::uint64_t index, std::unique_ptr<Construction::Unit>& unit) override;
  void PushBack(std::unique_ptr<Construction::Unit>& unit) override { Insert(GetSize(), unit); }
  void PushFront(std::unique_ptr<Construction::Unit>& unit) override { Insert(0, unit); }

  void Clear() override { elements_.clear(); }
  void Remove(std::uint64_t index) override;
  void PopBack() override;
  void PopFront() override;

 private:
  static void CheckOutOfRange(std::uint64_t index, std::uint64_t limit);

  void CheckInsertion(std::uint64_t index, const View::Unit* unit) const;
  Construction::Unit& Element(std::uint64_t index) const;

  Members<Construction::Unit> elements_;
};

}  // namespace Kiv
