// A copy of an effect points its looked-up parts at its own tree.
#include <gtest/gtest.h>

#include "effects/ambient_scripts.h"
#include "effects/atlas_flicker.h"
#include "effects/camera_shake.h"
#include "effects/colour_curve.h"
#include "effects/colour_flash_scripts.h"
#include "effects/image_effects.h"
#include "effects/random_colour.h"
#include "engine/engine.h"
#include "testing/copy_check.h"
#include "toolkit/audio.h"

namespace effects {
namespace {

using ::testing::Members;

// A copied component that kept pointing at a part of the original would write to the original's
// renderer, sound or object while its own stayed still.
TEST(EffectCopiesTest, CopiesPointTheirLookedUpMembersIntoThemselves) {
  // Declared first so that it is alive before the rows are checked and is destroyed after them.
  engine::Engine engine;
  // Each row pairs a component type with a member that it fills by lookup. Where the member
  // belongs to a base, as with MaterialForwarder::mesh and MeshFlash::mesh, one derived type
  // stands for it here. A new component with such a member needs a row of its own, since nothing
  // in this test finds it by itself.
  const ::testing::CopyCase rows[] = {
      Members<BridgeMove>("BridgeMove", &BridgeMove::CamObj),
      Members<BridgeMove1>("BridgeMove1", &BridgeMove1::CamObj),
      Members<Animation_ColorChangeTex>("Animation_ColorChangeTex", &MaterialForwarder::mesh),
      Members<RoleAnimation_mesh>("RoleAnimation_mesh", &MeshFlash::mesh),
      Members<PlayCutInUV>("PlayCutInUV", &PlayCutInUV::mesh),
      Members<PlayEffectColor>("PlayEffectColor", &PlayEffectColor::mesh),
      Members<PlayCutInVol>("PlayCutInVol", &PlayCutInVol::sound),
      Members<PlayCamShake>("PlayCamShake", &PlayCamShake::ShakeAni),
      Members<PosNoiseUpdate>("PosNoiseUpdate", &PosNoiseUpdate::noiseOBJ),
      Members<RandomUVoffset_mesh>("RandomUVoffset_mesh", &RandomUVoffset_mesh::mesh),
      Members<Random_color>("Random_color", &Random_color::mesh),
      Members<random_xXx_uv>("random_xXx_uv", &random_xXx_uv::meta),
      Members<random_words_normal_line_width>("random_words_normal_line_width",
                                              &random_words_normal_line_width::mesh),
      Members<random_words_normal_line_posUpdata>("random_words_normal_line_posUpdata",
                                                  &random_words_normal_line_posUpdata::mesh),
      Members<targetLighting>("targetLighting", &targetLighting::tempEndObj),
      Members<BloomCheck>("BloomCheck", &BloomCheck::bloom),
  };
  for (const auto& row : rows) ::testing::ExpectCopyPointsIntoItself(row);
}

}  // namespace
}  // namespace effects
