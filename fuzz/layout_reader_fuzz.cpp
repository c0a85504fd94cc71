// The window layout reader on arbitrary bytes: it either refuses the file with a LayoutError or
// reads it whole; what it reads writes back to bytes that read to the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/fast_gui.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ui::LayoutFile file;
  try {
    file = ui::ReadLayout(bytes);
  } catch (const ui::LayoutError&) {
    return 0;
  }
  std::string written = ui::WriteLayout(file);
  ui::LayoutFile again = ui::ReadLayout(written);
  if (ui::WriteLayout(again) != written) std::abort();
  return 0;
}
