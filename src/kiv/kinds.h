#pragma once

/// The seventeen kinds of value. Their order is that of every visitor and factory, and of units of different kinds.

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/error.h"
#include "common/guid.h"
#include "common/string.h"

namespace Kiv {

using Blob = std::vector<unsigned char>;

using KindIndex = std::uint32_t;

inline constexpr KindIndex KIND_NIL = 0;
inline constexpr KindIndex KIND_ARRAY = 15;
inline constexpr KindIndex KIND_COMPOSITE = 16;
inline constexpr KindIndex KIND_COUNT = 17;
inline constexpr KindIndex KIND_NONE = KIND_COUNT;

/// One type for each kind, in their order.
template <typename Nil, template <typename> typename Scalar, template <typename> typename Complex, typename Array,
          typename Composite>
using KindList =
    std::tuple<Nil, Scalar<bool>, Scalar<unsigned char>, Scalar<signed char>, Scalar<unsigned short>, Scalar<short>,
               Scalar<unsigned int>, Scalar<int>, Scalar<unsigned long long>, Scalar<long long>, Scalar<double>,
               Complex<Blob>, Complex<Common::Guid>, Complex<Common::String>, Complex<Common::Error>, Array, Composite>;

namespace Detail {

template <typename T, typename... Types>
constexpr KindIndex IndexIn(const std::tuple<Types...>*) {
  KindIndex index = 0;
  static_cast<void>(((!std::is_same_v<T, Types> && ++index) && ...));
  return index;
}

using StoredTypes = KindList<void, std::type_identity_t, std::type_identity_t, void, void>;

}  // namespace Detail

/// The kind whose value is a `T`, or `KIND_NONE`. The 64-bit kinds are `long long`s, which `std::int64_t` is not.
template <typename T>
inline constexpr KindIndex KIND_OF = Detail::IndexIn<T>(static_cast<const Detail::StoredTypes*>(nullptr));

/// The value of a kind that is neither nil nor a container.
template <typename T>
concept StoredType = (KIND_OF<T> != KIND_NIL && KIND_OF<T> != KIND_NONE);

}  // namespace Kiv
