// Puts a cached texture or material on the texture widget of its object, loading it through the
// texture cache in a routine on the game manager, so the load finishes even when the widget's
// object is hidden meanwhile; the picture is applied only if the component still exists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widget_slots.h"

namespace resources {

class ChangeTexture : public engine::Cloneable<ChangeTexture> {
 public:
  // The widget (a component implementing ITextureSlot); its own object's on first use when unset.
  engine::Handle<engine::Component> texture;
  bool texcolor = false;
  std::string changeImageName;

  void SetIsSetGray(bool gray);
  void CheckLoadTex();
  void ReChange();
  void ChangeTextureValue(const std::string& imagineName);
  void ChangeTextureValue(int32_t imageID);
  // Each run takes one reference on its image in the texture cache.
  static engine::Routine ChangeTextures(engine::Handle<ChangeTexture> self, std::string imagineName);
  engine::Routine ChangeTextures(std::string imagineName) {
    return ChangeTextures(engine::Handle<ChangeTexture>(this), std::move(imagineName));
  }
  void ChangeMatValue(const std::string& matName);
  static engine::Routine ChangeMat(engine::Handle<ChangeTexture> self, std::string matName);
  void SetMatNil();

  void Describe(engine::Fields& f) {
    f.Name("ChangeTexture").Handle(texture);
    f.Field("changeImageName", changeImageName);
    f.Field("texcolor", texcolor);
  }

  engine::ITextureSlot* Widget();
};

}  // namespace resources
