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

/// The position of a virtual operation in its table, from 0. A signature chooses among overloads.
template <typename Signature, typename Class>
std::ptrdiff_t Slot(Signature Class::*operation) {
  struct Representation {
    std::size_t offsetPlusOne, adjustment;
  };
  return std::bit_cast<Representation>(operation).offsetPlusOne / sizeof(void*);
}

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
  EXPECT_EQ(Slot(&Extended::BehindTheLast), position);
  EXPECT_EQ(std::has_virtual_destructor_v<Interface>, hasDestructor);
}

}  // namespace Testing
