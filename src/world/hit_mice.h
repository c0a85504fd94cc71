// The mole-whacking game: moles pop out of 12 holes for a time set by their kind; the window's
// script passes the server-confirmed taps in, the component plays the hammer and effects and
// reports hits and the end of the 30-second game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "toolkit/input.h"

namespace world {

struct MiceInfo {
  int32_t pos = 0;
  int32_t mid = 0;
};

class HitMice : public engine::Cloneable<HitMice> {
 public:
  static constexpr int kHoles = 12;
  static constexpr int32_t kBomb = 6;

  HitMice();
  void Describe(engine::Fields& f) {
    f.Name("HitMice").Field("micePos", micePaths).Field("hammerPos", hammerPaths).Field("hitfxPos", hitfxPaths);
    f.Field("boomfxPos", boomfxPaths).Field("micePos1", retreatPaths);
    f.Handles(micePos, hammerPos, hitfxPos, boomfxPos, micePos1, mob);
  }
  void Awake() override;
  void Start() override;

  void StartGame();
  void StopGame();
  void HaveHitMice(int32_t pos, int64_t roundID);
  void CancelOnclickEnable();
  void ResetGameObj(engine::GameObject* obj);

  std::vector<MiceInfo> miceList;
  int count = 1;
  std::vector<engine::Handle<engine::GameObject>> micePos, hammerPos, hitfxPos, boomfxPos, micePos1;
  std::vector<engine::Handle<toolkit::BoxCollider>> mob;
  int MiceTypeCount = 0;
  int32_t aid = 0, plan = 0;
  int64_t roundID = 0;
  // The template's paths (below this object) of the lists above.
  std::vector<std::string> micePaths, hammerPaths, hitfxPaths, boomfxPaths, retreatPaths;

 private:
  void Innit(int depth = 0);
  void DesAndSetFalse(int32_t pos);
  void HitMiceCtr(int32_t pos, int64_t round);
  void SendEnd();
  engine::GameObject* Mole(int32_t pos) const;
  engine::Routine AllTimeCount();
  engine::Routine TimeCountPlus();
  engine::Routine MiceTime(float seconds, int32_t pos);
  engine::Routine Leave(int32_t pos);
  engine::Routine Refill(float seconds);
};

}  // namespace world
