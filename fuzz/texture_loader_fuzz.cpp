// Encoded images from bundles and downloads: the header check, then the decode. The size bound is
// lowered from its default so that the fuzzer spends its time in the decoders' logic rather than
// in filling a few huge images; sizes past it still exercise the refusal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Settings().max_image_width = 1024;
  engine::Settings().max_image_height = 1024;
  std::string error;
  auto texture = engine::Texture::Decode(
      "fuzz", std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (texture && texture->pixels().size() != static_cast<size_t>(texture->width()) * texture->height() * 4)
    __builtin_trap();
  return 0;
}
