// Bundle files from a download or a patch: the index, then every asset decoded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/asset_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto bundle = engine::AssetBundle::FromBytes(
      "fuzz", std::string(reinterpret_cast<const char*>(data), size), error);
  if (bundle) bundle->LoadAllAssets();
  return 0;
}
