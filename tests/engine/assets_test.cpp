// Texture decoding and its size bound.
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace engine {
namespace {

// The sample icon, a real 16 x 8 RGBA PNG, with the size its header announces replaced: the
// header is all the bound reads.
std::string Png(uint32_t width = 16, uint32_t height = 8) {
  std::string bytes, error;
  const auto path = std::filesystem::path(RPG_SOURCE_DIR) / "samples/package/GUI/icon_sword.bundle/icon_sword.png";
  EXPECT_TRUE(ReadFileBytes(path, 1 << 20, bytes, error)) << error;
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return bytes;
}

class TextureTest : public ::testing::Test {
 protected:
  ~TextureTest() override { ResetSettings(); }
};

TEST_F(TextureTest, ImagesPastTheSizeBoundAreRefusedFromTheHeader) {
  struct Case {
    int maxWidth, maxHeight;
    uint32_t width, height;
    const char* error;  // null: decodes
  };
  const Case cases[] = {
      {8192, 8192, 16, 8, nullptr},
      {16, 8, 16, 8, nullptr},  // the bound itself is allowed
      {15, 8, 16, 8, "image of 16 x 8 is larger than 15 x 8"},
      {16, 7, 16, 8, "image of 16 x 8 is larger than 16 x 7"},
      // 64 megapixels in one long row: gigabytes of buffers for a few hundred bytes.
      {8192, 8192, 65536, 1024, "image of 65536 x 1024 is larger than 8192 x 8192"},
      {8192, 8192, 8193, 8192, "image of 8193 x 8192 is larger than 8192 x 8192"},
  };
  for (const Case& c : cases) {
    Settings().max_image_width = c.maxWidth;
    Settings().max_image_height = c.maxHeight;
    std::string error;
    auto tex = Texture::Decode("t", Png(c.width, c.height), error);
    if (!c.error) {
      ASSERT_TRUE(tex) << error;
      EXPECT_EQ(tex->width(), 16);
      EXPECT_EQ(tex->height(), 8);
      EXPECT_EQ(tex->pixels().size(), 16u * 8 * 4);
    } else {
      EXPECT_FALSE(tex) << c.width << "x" << c.height;
      EXPECT_EQ(error, c.error);
    }
  }
  std::string error;
  EXPECT_FALSE(Texture::Decode("t", "", error));
  EXPECT_FALSE(Texture::Decode("t", Png().substr(0, 20), error));
  // A pixel chunk announcing a gigabyte in a file of a few hundred bytes: the decoder would size
  // its buffer by the announcement.
  std::string damaged = Png();
  ASSERT_EQ(damaged.substr(37, 4), "IDAT");
  damaged[33] = 0x40;
  EXPECT_FALSE(Texture::Decode("t", damaged, error));
  EXPECT_EQ(error, "image is damaged: a chunk announces 1073741999 bytes, 191 are left");
}

TEST_F(TextureTest, AHugeImageInABundleIsOneClearLine) {
  std::string error;
  auto bundle = AssetBundle::FromBytes(
      "huge", WriteBundle({{"big", AssetType::Texture, Png(65536, 1024)}, {"ok", AssetType::Texture, Png()}}),
      error);
  ASSERT_TRUE(bundle) << error;
  log::Capture capture;
  EXPECT_EQ(bundle->LoadAsset("big"), nullptr);
  EXPECT_TRUE(bundle->LoadAsset("ok"));
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_NE(capture.Lines()[0].find("asset 'big' (texture) does not load: image of 65536 x 1024 is "
                                    "larger than 8192 x 8192"),
            std::string::npos)
      << capture.Lines()[0];
}

}  // namespace
}  // namespace engine
