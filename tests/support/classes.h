#pragma once

/// Reads what the platform's C++ ABI makes of a class besides its virtual table: its direct bases, where each lies and
/// whether it is virtual, and whether its objects travel through calls as plain bytes.
///
/// The bases are listed by a builtin of g++, which builds and runs the tests. clang only lints them, and reads no
/// bases.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#if !defined(__clang__)
#include <tr2/type_traits>
#endif

#include <boost/core/demangle.hpp>
#include <gtest/gtest.h>

namespace Testing {

/// A direct base as the host has compiled it: the offset of its sub-object, or none for a virtual base, whose place
/// the virtual table tells.
struct BaseRow {
  std::string type;
  std::optional<std::ptrdiff_t> offset;

  bool operator==(const BaseRow&) const = default;
};

inline void PrintTo(const BaseRow& row, std::ostream* out) {
  *out << row.type;
  if (row.offset)
    *out << " at " << *row.offset;
  else
    *out << ", virtual";
}

template <typename Base>
BaseRow BaseAt(std::ptrdiff_t offset) {
  return {boost::core::demangle(typeid(Base).name()), offset};
}

template <typename Base>
BaseRow VirtualBase() {
  return {boost::core::demangle(typeid(Base).name()), std::nullopt};
}

/// Whether the ABI passes and returns objects of the type as their bytes, in registers where they fit, rather than
/// through the address of a copy: it does when the type can be copied or moved, and copying, moving and destroying it
/// are all trivial.
template <typename Type>
inline constexpr bool TRIVIAL_FOR_CALLS = [] {
  constexpr bool COPIES = std::is_copy_constructible_v<Type>;
  constexpr bool MOVES = std::is_move_constructible_v<Type>;
  constexpr bool COPIES_TRIVIALLY = !COPIES || std::is_trivially_copy_constructible_v<Type>;
  constexpr bool MOVES_TRIVIALLY = !MOVES || std::is_trivially_move_constructible_v<Type>;
  return std::is_trivially_destructible_v<Type> && (COPIES || MOVES) && COPIES_TRIVIALLY && MOVES_TRIVIALLY;
}();

namespace Detail {

// A second way to the base, which is virtual. It merges with the first where that is virtual too; otherwise the class
// holds the base twice, and converting to it is ambiguous. The compiler warns of that second sub-object.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winaccessible-base"
template <typename Class, typename Base>
struct Rejoined : Class, virtual Base {};
#pragma GCC diagnostic pop

template <typename Class, typename Base>
constexpr bool IsVirtualBase() {
  if constexpr (std::is_final_v<Class>) {
    // No class can derive from it, but a cast down from a public base compiles only when the base is not virtual.
    static_assert(std::is_convertible_v<Class*, Base*>, "a base of a final class is told virtual only when public");
    return !requires(Base * base) { static_cast<Class*>(base); };
  } else {
    return requires(Rejoined<Class, Base> * both) { static_cast<Base*>(both); };
  }
}

template <typename Class, typename Base>
BaseRow RowOf() {
  if constexpr (IsVirtualBase<Class, Base>()) {
    return VirtualBase<Base>();
  } else {
    // The way to a base that is not virtual adds a constant to the address and reads nothing, so it needs no object.
    // The cast of C is the one that also takes a private base.
    alignas(Class) std::byte storage[sizeof(Class)];
    const auto* object = reinterpret_cast<const Class*>(storage);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
    const auto* base = reinterpret_cast<const std::byte*>((const Base*)object);
#pragma GCC diagnostic pop
    return BaseAt<Base>(base - storage);
  }
}

template <typename Class, template <typename...> class List, typename... Bases>
std::vector<BaseRow> RowsOf(List<Bases...>) {
  return {RowOf<Class, Bases>()...};
}

template <typename Class>
std::vector<BaseRow> DirectBasesOf() {
#if defined(__clang__)
  return {};
#else
  return RowsOf<Class>(typename std::tr2::direct_bases<Class>::type());
#endif
}

}  // namespace Detail

/// Expects the class to have these direct bases, in this order, and no others.
template <typename Class>
void ExpectBases(const std::vector<BaseRow>& bases) {
  EXPECT_EQ(Detail::DirectBasesOf<Class>(), bases) << boost::core::demangle(typeid(Class).name());
}

/// Expects an interface with these direct bases, whose objects hold the pointer to their virtual table and nothing
/// more: a field anywhere would make them larger.
template <typename Interface>
void ExpectInterface(const std::vector<BaseRow>& bases) {
  static_assert(std::is_polymorphic_v<Interface>);
  EXPECT_EQ(sizeof(Interface), 8U) << boost::core::demangle(typeid(Interface).name());
  EXPECT_EQ(alignof(Interface), 8U) << boost::core::demangle(typeid(Interface).name());
  ExpectBases<Interface>(bases);
}

}  // namespace Testing
