// Any text in the interval boxes must give a usable interval: 1 to 32767 ms,
// and a text written back is the interval itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "machine/intervals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  for (const machine::IntervalChoice &choice :
       {machine::reelStepInterval(text), machine::automaticInterval(text)}) {
    if (choice.milliseconds < 1)
      std::abort();
    if (choice.writeBack && *choice.writeBack != std::to_string(choice.milliseconds))
      std::abort();
    if (!choice.writeBack && machine::intervalValue(text) != choice.milliseconds)
      std::abort();
  }
  return 0;
}
