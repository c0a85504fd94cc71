// The controls that show and hold: the image whose picture scripts change by name or item id,
// the sprite, the clipping panel, the progress bar, the screen-side anchor, the container that
// destroys what scripts put into it, and the sound player.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "toolkit/audio.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

// Declares layout controls that each pair a base control with a toolkit widget on the same object
// or below it. The constructor tags the control's type and Describe gives its name and handles to
// the engine's field system. Awake, where overridden, runs the base step and then the lookup,
// which OnLoad repeats so that either may come first. OnLoad applies layout keys, OnSave turns the
// state back into keys, and OnClear readies the control for another layout. Handles may be empty,
// so the methods test them before use.
class GUIImage : public engine::Cloneable<GUIImage, GUIControl> {
 public:
  GUIImage() { type = GUIType::GUI_IMAGE; }
  void Describe(engine::Fields& f) { f.Name("GUIImage").Handle(texture); }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  void OnClear() override;
  void Lookup();
  // Picture changes: the routines run on the shared host so that a hidden window's image still
  // gets its picture; a picture the cache holds shows during the call.
  void ChangeTextureValue(const std::string& imagineName);
  void ChangeTextureValueById(int imageID);
  engine::Routine ChangeTextures(std::string name);
  void ChangeMatValue(const std::string& imagineName);
  engine::Routine ChangeMat(std::string name);
  void ReChange();

  engine::Handle<toolkit::Texture> texture;
  std::string imageFile;
  // Chooses between the two picture sources: true puts imageFile into the material name, false
  // into the main texture.
  bool packed = false;
  // The last picture asked for by name or item id, after the icon mapping. ReChange loads it
  // again; OnLoad and OnClear leave it alone.
  std::string changeImageName;
};

// Colour, fill, gradient and atlas of one sprite, saved under the same keys that OnLoad reads.
class GUISprite : public engine::Cloneable<GUISprite, GUIControl> {
 public:
  GUISprite() { type = GUIType::GUI_SPRITE; }
  void Describe(engine::Fields& f) { f.Name("GUISprite").Handle(sprite); }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void Lookup();
  engine::Handle<toolkit::Sprite> sprite;
};

// The panel's clip region travels as two keys, centre and size, and its sorting order as a third.
class GUIPanel : public engine::Cloneable<GUIPanel, GUIControl> {
 public:
  GUIPanel() { type = GUIType::GUI_PANEL; }
  void Describe(engine::Fields& f) { f.Name("GUIPanel").Handle(panel); }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void Lookup();
  engine::Handle<toolkit::Panel> panel;
};

// A background sprite, a fill whose x scale shows the progress, and an optional label. The sprites
// are found by the object names "bg" and "plan", so renaming those objects in a template breaks
// the link.
class GUIPlan : public engine::Cloneable<GUIPlan, GUIControl> {
 public:
  GUIPlan() { type = GUIType::GUI_PLAN; }
  void Describe(engine::Fields& f) {
    f.Name("GUIPlan").Handles(bgSprite, filledSprite, planLabel);
    if (f.copying()) looked_ = false;  // a copy looks for its own "bg" and "plan" again
  }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  // The bar starts empty, whatever scale the template's fill had. The base step runs first.
  void OnInit(engine::GameObject* root) override { GUIControl::OnInit(root), ChangePlan(0); }
  void ChangePlan(float plan);
  void Lookup();
  engine::Handle<toolkit::Sprite> bgSprite;
  engine::Handle<toolkit::Sprite> filledSprite;
  engine::Handle<toolkit::Label> planLabel;

 private:
  // True once the children have been searched, whether or not the sprites were found.
  bool looked_ = false;
};

class GUIAnchor : public engine::Cloneable<GUIAnchor, GUIControl> {
 public:
  GUIAnchor() { type = GUIType::GUI_ANCHOR; }
  void Describe(engine::Fields& f) { f.Name("GUIAnchor").Handle(anchor); }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  // Keeps an anchor that is already set; Awake and OnLoad both rely on this.
  void Lookup() {
    if (!anchor) anchor = GetComponent<toolkit::Anchor>();
  }
  engine::Handle<toolkit::Anchor> anchor;
};

// Has no widget of its own: it stores only the object's position, rotation and scale.
class GUIClearChild : public engine::Cloneable<GUIClearChild, GUIControl> {
 public:
  GUIClearChild() { type = GUIType::GUI_ClearChild; }
  void Describe(engine::Fields& f) { f.Name("GUIClearChild"); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
};

// Without an Awake override, the audio source is looked up during OnLoad, and the play methods do
// nothing while the handle is empty.
class GUISound : public engine::Cloneable<GUISound, GUIControl> {
 public:
  GUISound() { type = GUIType::GUI_SOUND; }
  void Describe(engine::Fields& f) { f.Name("GUISound").Handle(audio); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void PlaySound();
  void PlayMusicClip(const std::string& clipName);
  engine::Handle<toolkit::AudioSource> audio;
  // Holds the clip name while PlayMusicClip hands it to the source, and is cleared once playback
  // has started.
  std::string audClip;
};

}  // namespace ui
