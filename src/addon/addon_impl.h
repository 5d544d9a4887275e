#pragma once

#include <cstdint>
#include <string>

#include "addon/addon.h"
#include "addon/dynamic_caster.h"

namespace Core {

inline constexpr std::uint32_t DEFAULT_ADDON_NUMBER = 1;

class AddonImpl : public Addon, public Common::DynamicCasterImpl {
 public:
  void* CastTo(const char* name) override { return DynamicCasterImpl::CastTo(name); }
  void SetLoaderProviderClient(const LoaderProviderSettings& settings) override;
};

namespace Detail {

/// Stands for no further base.
struct EmptyBase {};

template <typename Interface, typename Base>
struct MakeAddOnImplBase;

template <typename Interface>
struct MakeAddOnImplBase<Interface, EmptyBase> {
  class Type : public AddonImpl, public virtual Interface {};
};

}  // namespace Detail

/// The base of an add-on that implements `Interface` and can be cast to it.
template <typename Interface, typename Base = Detail::EmptyBase>
class AddOnImplBase : public Detail::MakeAddOnImplBase<Interface, Base>::Type {
 public:
  std::string GetName() const override { return name_; }
  std::uint32_t GetNumber() const override { return number_; }

 protected:
  AddOnImplBase() { this->template AddInterface<Interface>(this); }

 private:
  std::string name_ = "UnnamedAddon";
  std::uint32_t number_ = DEFAULT_ADDON_NUMBER;
};

}  // namespace Core
