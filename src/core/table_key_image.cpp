// The table key is the PNG encoding of the built-in icon image, decoded and encoded again here
// so that the key does not depend on how the icon file itself was written. The image codecs are
// compiled static into this file only.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/core_states.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace core {
namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<std::vector<uint8_t>> TableKeyFromImage(const std::string& imageBytes) {
  if (imageBytes.empty() || imageBytes.size() > size_t(INT32_MAX)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(imageBytes.data()),
                                          int(imageBytes.size()), &w, &h, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  std::vector<uint8_t> png;
  const int ok = stbi_write_png_to_func(Append, &png, w, h, 4, pixels, w * 4);
  stbi_image_free(pixels);
  if (!ok || png.empty()) return std::nullopt;
  return png;
}

}  // namespace core
