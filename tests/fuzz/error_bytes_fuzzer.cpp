#include <vector>

#include "common/error_bytes.h"
#include "tests/fuzz/fuzzing.h"

namespace {

/// Reads the bytes, and writes what that gave; writing asks for every argument of every record.
std::vector<std::uint8_t> Rewrite(const std::uint8_t* data, std::size_t size) {
  std::uint32_t written = 0;
  const auto bytes = Common::ErrorToBytes(Common::ErrorFromBytes(data, static_cast<std::uint32_t>(size)), written);
  return {bytes.get(), bytes.get() + written};
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> once = Rewrite(data, size);
  Testing::Require(Rewrite(once.data(), once.size()) == once, "what was written reads back unchanged");
  return 0;
}
