#include "common/guid.h"

#include <algorithm>
#include <cstdio>

#include "common/safe_assert.h"

namespace Common {
namespace {

constexpr const char* SOURCE_PATH = "core/common/guid";

constexpr char TEXT_FORMAT[] = "%08X-%04hX-%04hX-%02X%02X-%02X%02X%02X%02X%02X%02X";
constexpr int FIELD_COUNT = 11;

}  // namespace

template <typename ByteOrder>
bool GuidTemplate<ByteOrder>::FromString(GuidTemplate& guid, const char* text) {
  if (!text) {
    AssertFailed("t", SOURCE_PATH, 88);
    return false;
  }

  GuidTemplate read;
  unsigned tail[sizeof read.data4] = {};
  if (std::sscanf(text, TEXT_FORMAT, &read.data1, &read.data2, &read.data3, &tail[0], &tail[1], &tail[2], &tail[3],
                  &tail[4], &tail[5], &tail[6], &tail[7]) != FIELD_COUNT)
    return false;

  std::transform(std::begin(tail), std::end(tail), read.data4.begin(),
                 [](unsigned field) { return static_cast<std::uint8_t>(field); });
  guid = read;
  return true;
}

template <typename ByteOrder>
char* GuidTemplate<ByteOrder>::ToString(char* buffer, const GuidTemplate& guid) {
  const auto& tail = guid.data4;
  if (buffer) {
    std::snprintf(buffer, TEXT_SIZE, TEXT_FORMAT, guid.data1, guid.data2, guid.data3, tail[0], tail[1], tail[2],
                  tail[3], tail[4], tail[5], tail[6], tail[7]);
  }
  return buffer;
}

template <typename ByteOrder>
std::string GuidTemplate<ByteOrder>::ToString(const GuidTemplate& guid) {
  char text[TEXT_SIZE];
  return ToString(text, guid);
}

template struct GuidTemplate<LittleEndian>;

}  // namespace Common
