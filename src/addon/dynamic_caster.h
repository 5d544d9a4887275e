#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "common/standard_library_abi.h"

namespace Common {

/// Finds the interfaces of an object by name, which works between modules that share no type information.
class DynamicCaster {
 public:
  virtual ~DynamicCaster() = default;

  /// The sub-object that implements the interface with this `CastKey`; null for any other name, and for null.
  virtual void* CastTo(const char* name) = 0;
};

/// What `typeid` gives for `Interface*`, the interface's key on both sides. Renaming or moving an interface changes it,
/// and breaks the host.
template <typename Interface>
const char* CastKey() {
  return typeid(Interface*).name();
}

template <typename Interface>
Interface* CastTo(DynamicCaster& object) {
  return static_cast<Interface*>(object.CastTo(CastKey<Interface>()));
}

/// Answers from the interfaces that were added during construction, so any thread may cast.
class DynamicCasterImpl : public virtual DynamicCaster {
 public:
  void* CastTo(const char* name) override {
    const auto found = name ? interfaces_.find(name) : interfaces_.end();
    return found == interfaces_.end() ? nullptr : found->second;
  }

 protected:
  template <typename Interface>
  void AddInterface(Interface* subObject) {
    interfaces_[CastKey<Interface>()] = subObject;
  }

 private:
  std::map<std::string, void*, std::less<>> interfaces_;
};

}  // namespace Common
