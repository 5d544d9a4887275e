#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Serialization {

/// The Blowfish cipher under one key. It allocates nothing, and any thread may use it.
class Blowfish {
 public:
  static constexpr std::size_t BLOCK_SIZE = 8;

  enum class Direction { ENCRYPT, DECRYPT };

  /// The key must not be empty; only its first 72 bytes count. The first cipher of a process takes some tens of
  /// milliseconds longer to make, as it computes the initial tables.
  explicit Blowfish(std::span<const std::uint8_t> key);

  /// Transforms data of any length in place, in cipher feedback mode with 64 bits of feedback.
  void TransformCfb64(Direction direction, std::span<const std::uint8_t, BLOCK_SIZE> initializationVector,
                      std::span<std::uint8_t> data) const;

 private:
  static constexpr std::size_t ROUNDS = 16;
  static constexpr std::size_t SUBKEY_COUNT = ROUNDS + 2;
  static constexpr std::size_t BOX_COUNT = 4;
  static constexpr std::size_t BOX_SIZE = 256;

  /// The subkeys, then the S-boxes: the order in which both pi and the key schedule fill them.
  using Tables = std::array<std::uint32_t, SUBKEY_COUNT + BOX_COUNT * BOX_SIZE>;

  std::uint32_t Feistel(std::uint32_t half) const;
  void EncryptHalves(std::uint32_t& left, std::uint32_t& right) const;
  void EncryptBlock(std::array<std::uint8_t, BLOCK_SIZE>& block) const;

  Tables tables_;
};

}  // namespace Serialization
