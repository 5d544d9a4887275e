#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace Serialization {
namespace Detail {

inline constexpr int WORD_BITS = 32;

/// Long division of a number that arrives a word at a time, the most significant first.
class LongDivision {
 public:
  explicit LongDivision(std::uint32_t divisor) : divisor_(divisor) {}

  /// The next word of the quotient.
  std::uint32_t Next(std::uint32_t word) {
    const std::uint64_t dividend = remainder_ << WORD_BITS | word;
    remainder_ = dividend % divisor_;
    return static_cast<std::uint32_t>(dividend / divisor_);
  }

 private:
  const std::uint64_t divisor_;
  std::uint64_t remainder_ = 0;
};

/// Adds factor * arctan(1/x), which is factor * (1/x - 1/3x^3 + 1/5x^5 - ...), to a fixed-point number. Its first word
/// is the whole part; the words are wide enough to leave all carrying to the caller.
template <std::size_t SIZE>
void AddArctangent(std::array<std::int64_t, SIZE>& sum, std::int64_t factor, std::uint32_t x) {
  std::array<std::uint32_t, SIZE> power{x};
  std::size_t leadingZeros = 0;
  for (std::uint32_t exponent = 1; leadingZeros < SIZE; exponent += 2, factor = -factor) {
    LongDivision bySquare(x * x);
    LongDivision byExponent(exponent);
    for (std::size_t i = leadingZeros; i < SIZE; ++i) {
      power[i] = bySquare.Next(power[i]);
      sum[i] += factor * byExponent.Next(power[i]);
    }
    while (leadingZeros < SIZE && power[leadingZeros] == 0)
      ++leadingZeros;
  }
}

}  // namespace Detail

/// The binary digits of pi after the point, 32 to a word: 0x243f6a88, 0x85a308d3 and so on. Takes quadratic time.
template <std::size_t COUNT>
std::array<std::uint32_t, COUNT> ComputeFractionOfPi() {
  // Every term is rounded down; these further words take up the error.
  constexpr std::size_t GUARD_WORDS = 2;

  // Machin's formula: pi = 16 arctan(1/5) - 4 arctan(1/239).
  std::array<std::int64_t, 1 + COUNT + GUARD_WORDS> pi{};
  Detail::AddArctangent(pi, 16, 5);
  Detail::AddArctangent(pi, -4, 239);
  for (std::size_t i = pi.size() - 1; i > 0; --i)
    pi[i - 1] += pi[i] >> Detail::WORD_BITS;

  std::array<std::uint32_t, COUNT> fraction{};
  std::transform(pi.begin() + 1, pi.end() - GUARD_WORDS, fraction.begin(),
                 [](std::int64_t word) { return static_cast<std::uint32_t>(word); });
  return fraction;
}

}  // namespace Serialization
