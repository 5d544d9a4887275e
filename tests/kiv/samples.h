#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kiv/error_codes.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Testing {

/// A unit of each kind, in the order of the kinds.
inline std::vector<Tree> OneOfEachKind() {
  return {Nil(),
          true,
          static_cast<unsigned char>(5),
          static_cast<signed char>(5),
          static_cast<unsigned short>(5),
          static_cast<short>(5),
          5U,
          5,
          5ULL,
          5LL,
          5.0,
          Kiv::Blob{5},
          Common::Guid("00000005-0000-0000-0000-000000000000"),
          u"5",
          MakeError(5),
          Array({5}),
          Composite({{"five", 5}})};
}

/// A unit that is none of ours: `accept` answers its visitors, and its traits are those of `traitsOf`.
class ForeignUnit final : public Kiv::View::Unit {
 public:
  explicit ForeignUnit(std::function<void(Visitor&)> accept, Tree traitsOf = Nil())
      : accept_(std::move(accept)), traitsOf_(std::move(traitsOf)) {}

  void Accept(Visitor& visitor) const override { accept_(visitor); }
  const Kiv::View::Traits& GetTraits() const override { return traitsOf_->GetTraits(); }

 private:
  const std::function<void(Visitor&)> accept_;
  const Tree traitsOf_;
};

/// An array that is none of ours, over units that it does not own.
class ForeignArray final : public Kiv::View::ArrayValue {
  using Processor = Kiv::ItemProcessor<const Kiv::View::Unit>;

 public:
  explicit ForeignArray(std::vector<const Kiv::View::Unit*> elements) : elements_(std::move(elements)) {}

  bool IsEmpty() const override { return elements_.empty(); }
  std::uint64_t GetSize() const override { return elements_.size(); }
  bool Front(Processor& processor) const override { return At(0, processor); }
  bool Back(Processor& processor) const override { return At(GetSize() - 1, processor); }
  bool At(std::uint64_t index, Processor& processor) const override { return processor.Process(*elements_.at(index)); }

  void ForEach(Processor& processor) const override {
    for (const Kiv::View::Unit* element : elements_) {
      if (processor.Process(*element))
        return;
    }
  }

 private:
  const std::vector<const Kiv::View::Unit*> elements_;
};

/// Expects the call to throw exactly an `Exception`, raised at "file:function" within the sources of Kiv.
/// Returns its message.
template <typename Exception = Kiv::ModuleError, typename Call>
Common::String ExpectRaised(Common::ErrorCode code, const std::string& site, Call call) {
  SCOPED_TRACE(site);
  try {
    static_cast<void>(call());
  } catch (const Common::Error& error) {
    const Common::ErrorLocation& location = error.GetLocation();
    EXPECT_TRUE(typeid(error) == typeid(Exception)) << typeid(error).name();
    EXPECT_EQ(error.GetCode(), code);
    EXPECT_EQ(std::string(location.file) + ':' + location.function, "enterprise/common/kiv/" + site);
    EXPECT_FALSE(error.GetMessage().empty());
    return error.GetMessage();
  }
  ADD_FAILURE() << "Nothing was raised.";
  return {};
}

template <typename Exception, typename Call>
void ExpectTypeMismatch(const Common::String& expected, const Common::String& actual, Call call) {
  EXPECT_EQ(ExpectRaised<Exception>(0xFA000A, "types_mismatch:MakeTypeMismatchError", call),
            u"A unit of type '" + expected + u"' was expected, not one of type '" + actual + u"'.");
}

}  // namespace Testing
