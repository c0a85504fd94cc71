// The home line-up: up to six hero models of the shown hero team standing in six slots over a
// 2D background, the player's title over the first slot. It rebuilds whenever the team, the worn
// look or the shown row changes; a row switch plays the models' exit clip and rebuilds 6 fixed
// ticks later in the other order (front: positions 0..5; back: 3, 4, 5, 0, 1, 2).
//
// A model whose template is still loading when a later rebuild runs is placed when its load ends
// and takes the slot from whatever holds it then; the loads run on the line-up and end with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/subsystem_ports.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "toolkit/widgets.h"

namespace world {

class FTMainCity : public engine::Cloneable<FTMainCity> {
 public:
  static constexpr int kSlots = 6;
  static constexpr int kSwitchTicks = 6;
  static constexpr int kLineupLayer = 18;

  std::array<engine::Handle<engine::GameObject>, kSlots> HeroPos{};
  std::array<engine::Handle<toolkit::Label>, kSlots> HeroLab{};
  engine::Handle<engine::Camera> camera;
  std::array<engine::Handle<engine::GameObject>, kSlots> HeroModel{};
  engine::Handle<engine::GameObject> PlayerTitle;
  engine::Handle<toolkit::Sprite> bg1, bg2;
  engine::Handle<toolkit::Texture> bg3, bg4;
  engine::Handle<engine::GameObject> HerosPos;
  engine::Handle<engine::GameObject> skybg, cloud_1, cloud_2;
  engine::Handle<toolkit::Texture> bg_change1, bg_change2;
  bool showFront = true;
  bool playChange = false;
  int32_t changeTime = 0;
  std::vector<int32_t> rolePos;

  // Templates name the pieces by their paths below the line-up's object.
  std::vector<std::string> heroPosPaths, heroLabPaths;
  std::string cameraPath, playerTitlePath, bg1Path, bg2Path, bg3Path, bg4Path, herosPosPath, skybgPath,
      cloud1Path, cloud2Path, bgChange1Path, bgChange2Path;

  void Describe(engine::Fields& f) {
    f.Name("FTMainCity");
    f.Field("HeroPos", heroPosPaths).Field("HeroLab", heroLabPaths).Field("camera", cameraPath);
    f.Field("PlayerTitle", playerTitlePath).Field("bg1", bg1Path).Field("bg2", bg2Path);
    f.Field("bg3", bg3Path).Field("bg4", bg4Path).Field("HerosPos", herosPosPath);
    f.Field("skybg", skybgPath).Field("cloud_1", cloud1Path).Field("cloud_2", cloud2Path);
    f.Field("bg_change1", bgChange1Path).Field("bg_change2", bgChange2Path);
    for (auto& h : HeroPos) f.Handle(h);
    for (auto& h : HeroLab) f.Handle(h);
    for (auto& h : HeroModel) f.Handle(h);
    f.Handles(camera, PlayerTitle, bg1, bg2, bg3, bg4, HerosPos, skybg, cloud_1, cloud_2, bg_change1, bg_change2);
  }

  // Background set-up.
  void Awake() override;
  void FixedUpdate() override;

  void CreateHero();
  void CreateMineHero(const std::string& modelName, int pos);
  void ChangePlayerTitle();
  void ChangeRole();
  void PlayOut();

 private:
  void ResolvePaths();
  void ShowTitle();
};

// The home line-up as the game core asks for it: made once on entering HOME, rebuilt after.
class HomeLineupPort : public core::CityPort {
 public:
  void CreateCityObj() override;
  void CreateHero(engine::Component& mainCity) override;
};

// The line-up the game manager holds, or nullptr.
FTMainCity* MainCity();

}  // namespace world
