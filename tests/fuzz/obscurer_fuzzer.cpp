/*
 * Unobscures the input as it stands, ignoring the result, then requires that obscuring and
 * unobscuring the text restores it.
 */
#include "serialization/blowfish_obscurer.h"
#include "tests/fuzz/fuzzing.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto OBSCURER = Serialization::CreateBlowfishObscurer();
  const Common::String text = Testing::AsText(data, size);
  OBSCURER->Unobscure(text);
  Testing::Require(OBSCURER->Unobscure(OBSCURER->Obscure(text)) == text, "every text comes back");
  return 0;
}
