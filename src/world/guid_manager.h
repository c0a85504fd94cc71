// The tutorial: guides are groups of step rows; the player's progress is the group id of the next
// guide, saved on the server. The runner decides when the pending guide may start, shows each
// step's overlay over the control it points at, and moves on when a reported trigger matches the
// step's completion rule.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "config/rows/text_tables.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "toolkit/widgets.h"

namespace world {

// Completion trigger kinds.
enum GuidFinType : int32_t {
  GuidFin_BtnPressOver = 0,
  GuidFin_BtnPressAny = 1,
  GuidFin_OpenSysBroad = 2,
  GuidFin_SetValue = 3,
  GuidFin_OpenWindow = 4,
  GuidFin_CloseWindow = 5,
  GuidFin_OpenWindowOver = 6,
};

using GuidRow = std::shared_ptr<const DataTables::ConfigGuidInfo>;

class GuidManager {
 public:
  static GuidManager& Instance();

  void SetCheckGuid();
  void CheckGuidStart(int32_t ex);
  void CheckNextGuid(int32_t checkType, const std::string& checkName, int32_t ex);
  void JumpGuild();
  void GuidRun(int32_t step, bool bOver);
  void ClearGuide();
  void GuidOver();
  void SendOver();
  void CheckFightUIGuid();
  void StartGuide();

  const GuidRow& MNowGuidInfo() const { return mNowGuidInfo; }
  int32_t Step() const { return step; }
  bool isStart() const { return bStart; }
  bool CheckRunGuild() const { return mNowGuidInfo && step > 0; }
  bool CheckEndNowGuild() const;
  engine::GameObject* GuidObj() const { return mGuidObj.Get(); }

 private:
  void CheckStart();
  void RunGuide(int depth = 0);
  // False when the step's target cannot be shown (the caller moves on).
  bool BuildOverlay(const DataTables::ConfigGuidInfo& row);
  void DestroyOverlay();
  void CheckGuidStartFrom(int32_t ex, int depth);
  int32_t SavedGuide() const;

  GuidRow mNowGuidInfo;
  std::vector<GuidRow> addList;
  bool bStart = false;
  int32_t step = 0;
  engine::Handle<engine::GameObject> mGuidObj;
};

// The overlay of one step, on the built-in template "guide/GuidePre".
class GuidPre : public engine::Cloneable<GuidPre> {
 public:
  engine::Handle<toolkit::Label> desLab;
  engine::Handle<engine::GameObject> stroyObj, handObj, exhandObj, roleObj, handPic, blockObj, exblockObj,
      exblockMaskObj, skipObj, exblockObj1;
  engine::Handle<toolkit::Label> skipLab;
  GuidRow mGuideInfo;
  glm::vec3 skipPos{0.0f};
  int time = 0;

  void Describe(engine::Fields& f) {
    f.Name("GuidPre").Handles(desLab, stroyObj, handObj, exhandObj, roleObj, handPic, blockObj, exblockObj,
                              exblockMaskObj, skipObj, exblockObj1, skipLab);
  }
  void Awake() override;
  void FixedUpdate() override;
  void SetGuideInfo(GuidRow guideInfo, engine::GameObject* targetObj);
  void OnClick(engine::GameObject* obj);
};

// The core's tutorial port served by the runner, the script functions "GuidRun" and
// "GuidRun2CS", the overlay template and the running step the player's store reads.
void InstallGuide();

}  // namespace world
