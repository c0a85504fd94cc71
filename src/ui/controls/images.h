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

class GUIImage : public engine::Cloneable<GUIImage, GUIControl> {
 public:
  GUIImage() { type = GUIType::GUI_IMAGE; }
  std::string TypeName() const override { return "GUIImage"; }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnCloned(const engine::CloneMap& map) override { GUIControl::OnCloned(map), texture = map(texture); }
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
  bool packed = false;
  std::string changeImageName;
};

class GUISprite : public engine::Cloneable<GUISprite, GUIControl> {
 public:
  GUISprite() { type = GUIType::GUI_SPRITE; }
  std::string TypeName() const override { return "GUISprite"; }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnCloned(const engine::CloneMap& map) override { GUIControl::OnCloned(map), sprite = map(sprite); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void Lookup();
  engine::Handle<toolkit::Sprite> sprite;
};

class GUIPanel : public engine::Cloneable<GUIPanel, GUIControl> {
 public:
  GUIPanel() { type = GUIType::GUI_PANEL; }
  std::string TypeName() const override { return "GUIPanel"; }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnCloned(const engine::CloneMap& map) override { GUIControl::OnCloned(map), panel = map(panel); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void Lookup();
  engine::Handle<toolkit::Panel> panel;
};

class GUIPlan : public engine::Cloneable<GUIPlan, GUIControl> {
 public:
  GUIPlan() { type = GUIType::GUI_PLAN; }
  std::string TypeName() const override { return "GUIPlan"; }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnCloned(const engine::CloneMap& map) override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override { GUIControl::OnInit(root), ChangePlan(0); }
  void ChangePlan(float plan);
  void Lookup();
  engine::Handle<toolkit::Sprite> bgSprite;
  engine::Handle<toolkit::Sprite> filledSprite;
  engine::Handle<toolkit::Label> planLabel;

 private:
  bool looked_ = false;
};

class GUIAnchor : public engine::Cloneable<GUIAnchor, GUIControl> {
 public:
  GUIAnchor() { type = GUIType::GUI_ANCHOR; }
  std::string TypeName() const override { return "GUIAnchor"; }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnCloned(const engine::CloneMap& map) override { GUIControl::OnCloned(map), anchor = map(anchor); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void Lookup() {
    if (!anchor) anchor = GetComponent<toolkit::Anchor>();
  }
  engine::Handle<toolkit::Anchor> anchor;
};

class GUIClearChild : public engine::Cloneable<GUIClearChild, GUIControl> {
 public:
  GUIClearChild() { type = GUIType::GUI_ClearChild; }
  std::string TypeName() const override { return "GUIClearChild"; }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
};

class GUISound : public engine::Cloneable<GUISound, GUIControl> {
 public:
  GUISound() { type = GUIType::GUI_SOUND; }
  std::string TypeName() const override { return "GUISound"; }
  void OnCloned(const engine::CloneMap& map) override { GUIControl::OnCloned(map), audio = map(audio); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void PlaySound();
  void PlayMusicClip(const std::string& clipName);
  engine::Handle<toolkit::AudioSource> audio;
  std::string audClip;
};

}  // namespace ui
