#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/non_copyable.h"

namespace Common {

/// A sink of bytes.
class Buffer : NonCopyable {
 public:
  /// Appends `count` bytes, zeros when `data` is null. Returns false when the sink takes no more.
  virtual bool Append(const void* data, std::size_t count) = 0;

  /// Overwrites bytes that were appended before.
  virtual void WriteAt(std::size_t position, const void* data, std::size_t count) = 0;

  virtual std::size_t GetSize() const = 0;

 protected:
  ~Buffer() = default;
};

/// Grows as needed, and throws `std::bad_alloc` when it cannot.
class DynamicBuffer final : public Buffer {
 public:
  bool Append(const void* data, std::size_t count) override;
  void WriteAt(std::size_t position, const void* data, std::size_t count) override;
  std::size_t GetSize() const override { return size_; }

  /// Hands the storage on and leaves the buffer empty.
  std::unique_ptr<std::uint8_t[]> Release();

 private:
  std::unique_ptr<std::uint8_t[]> storage_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace Common
