#include "serialization/blowfish.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <boost/endian/conversion.hpp>

#include "serialization/pi.h"

namespace Serialization {

Blowfish::Blowfish(std::span<const std::uint8_t> key) {
  // Computed on first use: most processes never get here, and the load should not pay for it.
  static const Tables INITIAL_TABLES = ComputeFractionOfPi<std::tuple_size_v<Tables>>();
  tables_ = INITIAL_TABLES;

  std::size_t position = 0;
  for (std::uint32_t& subkey : std::span(tables_).first<SUBKEY_COUNT>()) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof(word); ++i)
      word = word << CHAR_BIT | key[position++ % key.size()];
    subkey ^= word;
  }

  std::uint32_t left = 0;
  std::uint32_t right = 0;
  for (std::size_t i = 0; i < tables_.size(); i += 2) {
    EncryptHalves(left, right);
    tables_[i] = left;
    tables_[i + 1] = right;
  }
}

void Blowfish::TransformCfb64(Direction direction, std::span<const std::uint8_t, BLOCK_SIZE> initializationVector,
                              std::span<std::uint8_t> data) const {
  std::array<std::uint8_t, BLOCK_SIZE> feedback{};
  std::copy(initializationVector.begin(), initializationVector.end(), feedback.begin());

  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::size_t offset = i % BLOCK_SIZE;
    if (offset == 0)
      EncryptBlock(feedback);
    const std::uint8_t input = data[i];
    data[i] ^= feedback[offset];
    feedback[offset] = direction == Direction::ENCRYPT ? data[i] : input;
  }
}

std::uint32_t Blowfish::Feistel(std::uint32_t half) const {
  // The first box takes the most significant byte.
  const auto substitute = [&](std::size_t box) {
    const auto byte = static_cast<std::uint8_t>(half >> (BOX_COUNT - 1 - box) * CHAR_BIT);
    return tables_[SUBKEY_COUNT + box * BOX_SIZE + byte];
  };
  return ((substitute(0) + substitute(1)) ^ substitute(2)) + substitute(3);
}

void Blowfish::EncryptHalves(std::uint32_t& left, std::uint32_t& right) const {
  for (std::size_t round = 0; round < ROUNDS; ++round) {
    left ^= tables_[round];
    right ^= Feistel(left);
    std::swap(left, right);
  }
  std::swap(left, right);
  right ^= tables_[ROUNDS];
  left ^= tables_[ROUNDS + 1];
}

void Blowfish::EncryptBlock(std::array<std::uint8_t, BLOCK_SIZE>& block) const {
  std::uint8_t* const leftBytes = block.data();
  std::uint8_t* const rightBytes = leftBytes + BLOCK_SIZE / 2;

  std::uint32_t left = boost::endian::load_big_u32(leftBytes);
  std::uint32_t right = boost::endian::load_big_u32(rightBytes);
  EncryptHalves(left, right);
  boost::endian::store_big_u32(leftBytes, left);
  boost::endian::store_big_u32(rightBytes, right);
}

}  // namespace Serialization
