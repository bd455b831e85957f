// The window's translation of the engine's messages: any text, in any bytes, is given back whole in
// English, and in Hebrew within a bounded time with a line for each of its lines.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/window_words.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK(tevorin::messageIn(text, tevorin::Language::English) == text);
  const std::string hebrew = tevorin::messageIn(text, tevorin::Language::Hebrew);
  FUZZ_CHECK(std::ranges::count(hebrew, '\n') == std::ranges::count(text, '\n'));
  return 0;
}
