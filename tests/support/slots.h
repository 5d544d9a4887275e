#pragma once

/// Reads the virtual table of an interface off its declaration, as the platform's C++ ABI lays it out.

#include <bit>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>

#include <boost/core/demangle.hpp>
#include <gtest/gtest.h>

namespace Testing {

/// Stands for the two slots of a virtual destructor.
inline constexpr std::ptrdiff_t DESTRUCTOR = -1;

/// The position of a virtual operation in its table, from 0.
///
/// `Signature` is the operation's whole type as the host has compiled it: result, parameters, qualifiers. It must be
/// given, and the build of the test fails when the operation has another: a host would still find the slot, and then
/// pass or read the wrong thing. It also chooses among overloads. Only a `noexcept` that the row lacks is let through,
/// since it changes no call.
template <typename Signature, typename Class>
std::ptrdiff_t Slot(std::type_identity_t<Signature> Class::*operation) {
  static_assert(std::is_function_v<Signature>, "a slot's row names a function type, such as void(int) const");
  struct Representation {
    std::size_t offsetPlusOne, adjustment;
  };
  return std::bit_cast<Representation>(operation).offsetPlusOne / sizeof(void*);
}

/// Whether a name still stands for the type that the host has compiled in, at that width in bytes.
template <typename Name, typename Type, std::size_t WIDTH>
inline constexpr bool STANDS_FOR = std::is_same_v<Name, Type> && sizeof(Name) == WIDTH;

/// Expects the interface's table to hold these slots, those of its bases included, in this order and no others.
///
/// A destructor has no address to ask for. But once the table's size and all else in it are known, one place is left.
template <typename Interface>
void ExpectSlots(std::initializer_list<std::ptrdiff_t> slots) {
  struct Extended : Interface {
    virtual void BehindTheLast() = 0;
  };
  SCOPED_TRACE(boost::core::demangle(typeid(Interface).name()));

  std::ptrdiff_t position = 0;
  bool hasDestructor = false;
  for (const std::ptrdiff_t slot : slots) {
    if (slot == DESTRUCTOR) {
      hasDestructor = true;
      position += 2;
    } else {
      EXPECT_EQ(slot, position++);
    }
  }
  EXPECT_EQ(Slot<void()>(&Extended::BehindTheLast), position);
  EXPECT_EQ(std::has_virtual_destructor_v<Interface>, hasDestructor);
}

}  // namespace Testing
