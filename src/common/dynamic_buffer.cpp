#include "common/dynamic_buffer.h"

#include <algorithm>
#include <utility>

namespace Common {

bool DynamicBuffer::Append(const void* data, std::size_t count) {
  if (count > capacity_ - size_) {
    const std::size_t capacity = std::max(size_ + count, capacity_ + capacity_ / 2);
    auto grown = std::make_unique<std::uint8_t[]>(capacity);
    std::copy_n(storage_.get(), size_, grown.get());
    storage_ = std::move(grown);
    capacity_ = capacity;
  }
  // New storage is zeroed, so a null source needs no writing.
  if (data)
    WriteAt(size_, data, count);
  size_ += count;
  return true;
}

void DynamicBuffer::WriteAt(std::size_t position, const void* data, std::size_t count) {
  std::copy_n(static_cast<const std::uint8_t*>(data), count, storage_.get() + position);
}

std::unique_ptr<std::uint8_t[]> DynamicBuffer::Release() {
  size_ = capacity_ = 0;
  return std::move(storage_);
}

}  // namespace Common
