// The HP and rage bar over one shown combatant: the HP bar with its trailing bar, up to four rage
// beans with red marks and a count badge, camp and class badges, buff icons and the jewel-skill
// pop-up. It sits on the bar template and follows the combatant's bar anchor on the window camera.
//
// The HP animation runs on scaled time (it follows the fight speed and stops in a pause); the
// pop-up counts fixed-rate steps.
#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <tsl/ordered_map.h>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/template_values.h"
#include "resources/change_texture.h"
#include "toolkit/widgets.h"

namespace fightview {

class HpBarManager : public engine::Cloneable<HpBarManager> {
 public:
  using SpriteRef = engine::Handle<toolkit::Sprite>;

  // A template names each widget by its object's path below the bar ("hp/bar"), the buff slots
  // and the beans as path lists.
  void Describe(engine::Fields& f) {
    f.Name("HpBarManager").Field("barAnimSpeed", barAnimSpeed).Field("barAnimSpeedFast", barAnimSpeedFast);
    f.Field("showJewelCount", showJewelCount).Field("normalPowerName", normalPowerName);
    f.Field("redPowerName", redPowerName);
    for (auto& [key, ref] : widgetPaths_) engine::RefField(f, key, ref);
    engine::RefListField(f, "buffSprList", buffSlotPaths_);
    engine::RefListField(f, "powerBeans", beanPaths_);
    f.Handles(hpBar, powerBar, powerBarAdd, hpAddBar, campSpr, classesSpr, jewelTypeSpr, powerNum, bgsp,
              buffSprList, powerBeans, jewelSkillObj, JewelTexture, mPanel, powerGrid, powerNumObj);
    f.Handles(posTransform_, MainCam, GUICam);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Init();
  void setHeroInfo(int heroid);
  void setMonsterInfo(int monsterID);
  void setPos(engine::Transform* postrans, engine::Camera* main, engine::Camera* ui);
  void SetHP(int64_t nowHp, int64_t maxHp);
  void UpdateHp(int64_t dam, int64_t lastValue);
  void SetPower(int64_t nowPower);
  void UpdatePower(int64_t newPowerValue, int64_t lastPower);
  void SetPowerBeansShow();
  void CheckPowerRed();
  void setBuff(bool add, int buffID, int buffIconID);
  void ClearBuffSpr();
  void showBuffSpr();
  void ShowJewelSkill(const std::string& icon, int jewelSkillGroupID, const std::string& bg);
  // The event playback's form: the skill id alone, with the background "hunshi".
  void ShowJewelSkill(int jewelSkillGroupID) { ShowJewelSkill("", jewelSkillGroupID, "hunshi"); }
  void HideBarObj();
  // Puts the bar over its anchor: the anchor's viewport point on the main camera, taken back to a
  // world point by the window camera. Nothing without an anchor or a camera.
  void PlaceAtAnchor();

  int heroID = 0;
  SpriteRef hpBar;
  SpriteRef powerBar;
  SpriteRef powerBarAdd;
  SpriteRef hpAddBar;
  engine::Handle<engine::Camera> MainCam;
  engine::Handle<engine::Camera> GUICam;
  int64_t MaxHp = 1;
  int64_t NowHp = 0;
  int64_t NowPower = 0;
  float barAnimSpeed = 1;
  float barAnimSpeedFast = 2;
  SpriteRef campSpr;
  SpriteRef classesSpr;
  std::vector<SpriteRef> buffSprList;
  engine::Handle<engine::GameObject> jewelSkillObj;
  engine::Handle<resources::ChangeTexture> JewelTexture;
  SpriteRef jewelTypeSpr;
  engine::Handle<toolkit::Panel> mPanel;
  int panelDepth = 0;
  bool doHpBarAnimMove = false;
  float oldHpBarPercent = 0;
  float newHpBarPercent = 0;
  bool hpAdd = false;
  int heroRangeFullValue = 100;
  int heroRangeRedValue = 0;
  int heroRangeMaxValue = 0;
  bool doPowerBarAnimMove = false;
  float oldPowerBarPercent = 0;
  float newPowerBarPercent = 0;
  bool powerAdd = true;
  bool showJewelSkill = false;
  int showJewelIndex = 0;
  int showJewelCount = 20;
  glm::vec3 posTransVec{0.0f};
  glm::vec3 posTransVec2{0.0f};
  std::string normalPowerName = "sprBarPower";
  std::string redPowerName = "sprBarPowerMax";
  std::vector<int> buffIDList;
  std::vector<int> buffNameList;
  tsl::ordered_map<int, std::string> buffDic;  // insertion order decides which icons show first
  int powerBarState = 1;
  engine::Handle<toolkit::Grid> powerGrid;
  std::vector<SpriteRef> powerBeans;
  SpriteRef powerNum;
  engine::Handle<engine::GameObject> powerNumObj;
  SpriteRef bgsp;
  static const std::array<std::string, 35>& FightBuffIconName();

  // The bar anchor ("HpPos" of the model) the bar follows.
  engine::Transform* posTransform() const { return posTransform_.Get() ? &posTransform_->transform() : nullptr; }

 private:
  static void SetXScale(const SpriteRef& s, float x);
  // The widgets the template names, taken before the first use (the bar is set up before it
  // starts); widgets given by code are kept.
  void TakeWidgets();
  engine::Handle<engine::GameObject> posTransform_;
  std::map<std::string, engine::ObjectRef, std::less<>> widgetPaths_{
      {"hpBar", {}},      {"powerBar", {}}, {"powerBarAdd", {}},   {"hpAddBar", {}},      {"campSpr", {}},
      {"classesSpr", {}}, {"jewelTypeSpr", {}}, {"powerNum", {}}, {"bgsp", {}},         {"jewelSkillObj", {}},
      {"powerNumObj", {}}, {"JewelTexture", {}}, {"powerGrid", {}}};
  std::vector<engine::ObjectRef> buffSlotPaths_;
  std::vector<engine::ObjectRef> beanPaths_;
};

}  // namespace fightview
