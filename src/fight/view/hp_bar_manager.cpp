/*
 * Drives the bar's widgets from fight values handed in by callers. setHeroInfo or setMonsterInfo
 * comes before the power calls, since it loads the threshold at which beans turn red. SetHP and
 * SetPower place values at once, while UpdateHp and UpdatePower record a change: HP then slides
 * over later Update calls, and power is redrawn within the same call. Update also moves the bar to
 * its anchor, and FixedUpdate times the jewel pop-up. Widgets are tested before use, so a template
 * that lacks one still works.
 */
#include "fight/view/hp_bar_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "config/rows/hero_tables.h"
#include "config/rows/jewel_tables.h"
#include "config/rows/skill_tables.h"
#include "core/common_fun_manager.h"
#include "data/data_manager.h"
#include "engine/time.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_renderer.h"

namespace fightview {

namespace {

// An index outside the name list, such as an unknown camp from a table row, leaves the sprite as
// it was.
void SetName(const HpBarManager::SpriteRef& s, const std::vector<std::string>& names, int index) {
  if (!s || index < 0 || index >= static_cast<int>(names.size())) return;
  s->spriteName = names[static_cast<size_t>(index)];
}

void Show(const HpBarManager::SpriteRef& s, bool on) {
  if (s) s->gameObject().SetActive(on);
}

bool Shown(const HpBarManager::SpriteRef& s) { return s && s->gameObject().activeSelf(); }

// A bean's red mark is its second child.
void ShowRedMark(const HpBarManager::SpriteRef& bean, bool on) {
  if (!bean) return;
  if (engine::Transform* mark = bean->transform().GetChild(1)) mark->gameObject().SetActive(on);
}

// The caller keeps max away from 0. MaxHp meets this because it starts at 1 and SetHP turns 0 into
// 1.
float Fraction(int64_t now, int64_t max) { return static_cast<float>(now) / static_cast<float>(max); }

}  // namespace

// Built once, on the first call. Entry i holds the text of i, so icon 12 is the sprite "12"; entry
// 0 stays empty.
const std::array<std::string, 35>& HpBarManager::FightBuffIconName() {
  static const std::array<std::string, 35> names = [] {
    std::array<std::string, 35> n;
    for (size_t i = 1; i < n.size(); ++i) n[i] = std::to_string(i);
    return n;
  }();
  return names;
}

void HpBarManager::TakeWidgets() {
  // The result of find is used without a test, so each key asked for here must also stand in the
  // initialiser of widgetPaths_. A new widget needs an entry in both places.
  auto ref = [&](std::string_view key) -> engine::ObjectRef& { return widgetPaths_.find(key)->second; };
  const std::pair<SpriteRef*, const char*> sprites[] = {
      {&hpBar, "hpBar"},           {&powerBar, "powerBar"},         {&powerBarAdd, "powerBarAdd"},
      {&hpAddBar, "hpAddBar"},     {&campSpr, "campSpr"},           {&classesSpr, "classesSpr"},
      {&jewelTypeSpr, "jewelTypeSpr"}, {&powerNum, "powerNum"},     {&bgsp, "bgsp"}};
  for (const auto& [h, key] : sprites) engine::TakeRef(*h, ref(key), *this);
  engine::TakeRef(jewelSkillObj, ref("jewelSkillObj"), *this);
  engine::TakeRef(powerNumObj, ref("powerNumObj"), *this);
  engine::TakeRef(JewelTexture, ref("JewelTexture"), *this);
  engine::TakeRef(powerGrid, ref("powerGrid"), *this);
  engine::TakeRefs(buffSprList, buffSlotPaths_, *this);
  engine::TakeRefs(powerBeans, beanPaths_, *this);
}

void HpBarManager::Start() {
  TakeWidgets();
  mPanel = engine::Handle<toolkit::Panel>(GetComponent<toolkit::Panel>());
  heroRangeFullValue = FightRenderer::Instance().HeroRangeFullValue;
  if (powerNumObj) powerNumObj->SetActive(false);
}

// Takes the widgets itself because it can run before Start, which takes them again.
void HpBarManager::Init() {
  TakeWidgets();
  if (jewelSkillObj) jewelSkillObj->SetActive(false);
}

// An id without a row still changes heroID, but the thresholds and badges keep their previous
// values.
void HpBarManager::setHeroInfo(int heroid) {
  heroID = heroid;
  if (auto row = fight::tables::Row<DataTables::ConfigHero>(heroid)) {
    heroRangeRedValue = row->redRage;
    heroRangeMaxValue = row->maxRage;
    SetName(campSpr, core::CommonFunManager::CampSpriteName, row->camp);
    SetName(classesSpr, core::CommonFunManager::ClassesSpriteName, row->classes);
  }
}

void HpBarManager::setMonsterInfo(int monsterID) {
  heroID = monsterID;
  if (auto row = fight::tables::Row<DataTables::ConfigMonster>(monsterID)) {
    heroRangeRedValue = row->redRage;
    heroRangeMaxValue = row->maxRage;
    SetName(campSpr, core::CommonFunManager::CampSpriteName, row->camp);
    SetName(classesSpr, core::CommonFunManager::ClassesSpriteName, row->classes);
  }
}

void HpBarManager::setPos(engine::Transform* postrans, engine::Camera* main, engine::Camera* ui) {
  // The anchor is held as a handle on its game object, not as a bare Transform pointer;
  // posTransform() looks it up again at each use and gives null when there is none.
  posTransform_ = engine::Handle<engine::GameObject>(postrans ? &postrans->gameObject() : nullptr);
  MainCam = engine::Handle<engine::Camera>(main);
  GUICam = engine::Handle<engine::Camera>(ui);
}

void HpBarManager::PlaceAtAnchor() {
  engine::Transform* anchor = posTransform();
  if (anchor == nullptr || !MainCam || !GUICam) return;
  posTransVec = anchor->position();
  posTransVec2 = MainCam->WorldToViewportPoint(posTransVec);
  transform().SetPosition(GUICam->ViewportToWorldPoint(posTransVec2));
}

// Bars fill by x scale: 0.25 draws a quarter of the full width, and y and z stay at 1.
void HpBarManager::SetXScale(const SpriteRef& s, float x) {
  if (s) s->transform().SetLocalScale(glm::vec3(x, 1, 1));
}

void HpBarManager::Update() {
  if (posTransform() != nullptr) {
    PlaceAtAnchor();
    // glm::quat takes w first, so this is the identity rotation.
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    // The cast drops the fraction before the sign is turned, so the depth moves in steps of 0.1 in
    // z: 1.21 and 1.29 both give -12, and -1.25 gives 12.
    panelDepth = -static_cast<int>(transform().localPosition().z * 10.0f);
    if (mPanel) mPanel->depth = panelDepth;
  }
  // Only the slide ends here; the placement above has to run in each frame.
  if (!doHpBarAnimMove) return;
  // The step is a share of the full bar, so at barAnimSpeed 1 a change from 1.0 to 0.4 takes 0.6
  // seconds of scaled time.
  const float step = engine::Time::Current().deltaTime() * barAnimSpeed;
  if (hpAdd) {
    oldHpBarPercent += step;
    // Stepping past the target snaps to it, so the bar never overshoots. This also ends a slide
    // left running when SetHP sets the old and new shares equal.
    if (oldHpBarPercent >= newHpBarPercent) {
      oldHpBarPercent = newHpBarPercent;
      doHpBarAnimMove = false;
    }
    SetXScale(hpBar, oldHpBarPercent);
  } else {
    oldHpBarPercent -= step;
    if (oldHpBarPercent <= newHpBarPercent) {
      oldHpBarPercent = newHpBarPercent;
      doHpBarAnimMove = false;
    }
    SetXScale(hpAddBar, oldHpBarPercent);
  }
}

void HpBarManager::FixedUpdate() {
  if (!showJewelSkill) return;
  // Counted before the test: with showJewelCount 20 the pop-up stays through 20 steps and goes on
  // the 21st.
  if (++showJewelIndex > showJewelCount) {
    showJewelSkill = false;
    if (jewelSkillObj) jewelSkillObj->SetActive(false);
    showJewelIndex = 0;
  }
}

void HpBarManager::SetHP(int64_t nowHp, int64_t maxHp) {
  // A maximum of 0 would divide by zero in Fraction, so it counts as 1.
  MaxHp = maxHp == 0 ? 1 : maxHp;
  NowHp = nowHp;
  // Three decimals, as the text form reads it back.
  char text[32];
  // One third becomes "0.333" and is read back as 0.333, so both bars and both shares start from
  // the same rounded number.
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(Fraction(NowHp, MaxHp)));
  const float f = std::strtof(text, nullptr);
  SetXScale(hpBar, f);
  SetXScale(hpAddBar, f);
  oldHpBarPercent = newHpBarPercent = f;
}

// Only the sign of dam matters; the new HP is lastValue. On a loss hpBar jumps to the new share
// and hpAddBar slides down to it in red. Otherwise, dam 0 included, hpAddBar jumps ahead in white
// and hpBar slides up to it. Update moves whichever bar lags.
void HpBarManager::UpdateHp(int64_t dam, int64_t lastValue) {
  // The slide starts from what hpBar shows now. After a hit from 1.0 to 0.7, hpBar already stands
  // at 0.7, so a second hit to 0.5 restarts the trailing bar at 0.7, wherever it had got to.
  oldHpBarPercent = hpBar ? hpBar->transform().localScale().x : oldHpBarPercent;
  // Overkill and overheal are cut to the range: with MaxHp 1000, -50 becomes 0 and 1200 becomes
  // 1000.
  NowHp = lastValue >= MaxHp ? MaxHp : (lastValue <= 0 ? 0 : lastValue);
  const float f = Fraction(NowHp, MaxHp);
  if (dam < 0) {
    hpAdd = false;
    if (hpAddBar) hpAddBar->color = {1, 0, 0, 1};
    SetXScale(hpBar, f);
  } else {
    hpAdd = true;
    if (hpAddBar) hpAddBar->color = {1, 1, 1, 1};
    SetXScale(hpAddBar, f);
  }
  newHpBarPercent = f;
  doHpBarAnimMove = true;
}

void HpBarManager::SetPower(int64_t nowPower) {
  NowPower = nowPower;
  for (auto& b : powerBeans) Show(b, false);
  // At most four beans are lit; a higher value shows in the count badge. Power 6 gives four beans
  // and "x6".
  const int64_t n = std::min<int64_t>(nowPower, 4);
  for (int64_t i = 0; i < n && i < static_cast<int64_t>(powerBeans.size()); ++i) {
    Show(powerBeans[static_cast<size_t>(i)], true);
    ShowRedMark(powerBeans[static_cast<size_t>(i)], false);
  }
  CheckPowerRed();
}

// lastPower is the value after the change, and NowPower still holds the one before it. powerAdd
// and the old share must therefore be worked out before NowPower is overwritten.
void HpBarManager::UpdatePower(int64_t /*newPowerValue*/, int64_t lastPower) {
  newPowerBarPercent = static_cast<float>(lastPower);
  oldPowerBarPercent = static_cast<float>(NowPower);
  // The full threshold is tested first and wins over the red one. With full 2 and red 4, power 2
  // gives state 1, power 3 gives 2 and power 4 gives 3.
  if (lastPower <= heroRangeFullValue) powerBarState = 1;
  else powerBarState = lastPower >= heroRangeRedValue ? 3 : 2;
  powerAdd = lastPower > NowPower;
  NowPower = lastPower;
  doPowerBarAnimMove = true;
  SetPowerBeansShow();
}

void HpBarManager::SetPowerBeansShow() {
  // UpdatePower raises this flag and the end of this method clears it, so a call without a pending
  // change does nothing.
  if (!doPowerBarAnimMove) return;
  if (NowPower >= 4) {
    for (auto& b : powerBeans) Show(b, true);
  } else {
    // Rising power only adds beans. A fall from 3 to 1 first hides them all, then shows the first
    // one again.
    if (!powerAdd)
      for (auto& b : powerBeans) Show(b, false);
    for (int64_t i = 0; i < NowPower && i < static_cast<int64_t>(powerBeans.size()); ++i)
      Show(powerBeans[static_cast<size_t>(i)], true);
  }
  doPowerBarAnimMove = false;
  CheckPowerRed();
}

void HpBarManager::CheckPowerRed() {
  // Four beans can show up to 4 by themselves, so the badge starts at 5, with "x5".
  if (NowPower < 5) {
    if (powerNumObj) powerNumObj->SetActive(false);
  } else {
    if (powerNumObj) powerNumObj->SetActive(true);
    if (powerNum) {
      powerNum->spriteName = "x" + std::to_string(NowPower);
      powerNum->MakePixelPerfect();
    }
  }
  // Hidden beans are skipped, so this runs after the beans have been shown or hidden.
  for (auto& b : powerBeans)
    if (Shown(b)) ShowRedMark(b, NowPower >= heroRangeRedValue);
}

// buffIDList keeps one entry for each application, while buffDic keeps one icon for each id.
// Adding buff 7 twice and removing it once leaves its icon up; the second removal takes it away.
// An icon number outside 0 to 34 is counted but gets no icon.
void HpBarManager::setBuff(bool add, int buffID, int buffIconID) {
  if (add) {
    buffIDList.push_back(buffID);
    if (!buffDic.contains(buffID) && buffIconID >= 0 && buffIconID < 35)
      buffDic[buffID] = FightBuffIconName()[static_cast<size_t>(buffIconID)];
  } else {
    auto it = std::find(buffIDList.begin(), buffIDList.end(), buffID);
    if (it != buffIDList.end()) buffIDList.erase(it);
    // The icon stays while any application remains.
    if (std::find(buffIDList.begin(), buffIDList.end(), buffID) == buffIDList.end()) buffDic.erase(buffID);
  }
  showBuffSpr();
}

void HpBarManager::ClearBuffSpr() {
  for (int id : buffIDList) buffDic.erase(id);
  buffIDList.clear();
  showBuffSpr();
}

void HpBarManager::showBuffSpr() {
  // Slots are emptied and filled again from the front, so when a buff ends the icons after it move
  // up. Icons beyond the last slot wait until one is free.
  for (auto& s : buffSprList) {
    if (!s) continue;
    s->spriteName.clear();
    Show(s, false);
  }
  size_t slot = 0;
  for (const auto& [id, icon] : buffDic) {
    if (slot >= buffSprList.size()) break;
    const SpriteRef& s = buffSprList[slot++];
    if (!s) continue;
    Show(s, true);
    s->spriteName = icon;
  }
}

void HpBarManager::ShowJewelSkill(const std::string& /*icon*/, int jewelSkillGroupID, const std::string& bg) {
  if (!bg.empty() && bgsp) bgsp->spriteName = bg;
  bool matched = false;
  const auto& suits = config::CSVTable<int, DataTables::ConfigJewelSuit>::Instance().Data();
  for (const auto& [id, row] : suits) {
    if (row == nullptr) continue;
    const bool hit = std::any_of(row->suitSkillNumber.begin(), row->suitSkillNumber.end(),
                                 [&](const DataTables::IntIntTerm& t) { return t.key == jewelSkillGroupID; });
    if (!hit) continue;
    if (jewelSkillObj) jewelSkillObj->SetActive(true);
    if (JewelTexture) JewelTexture->ChangeTextureValue(row->icon);
    matched = true;
    // The first suit that lists the group decides the icon.
    break;
  }
  // Checked even after a suit has matched, so a pet with this id replaces the suit's icon and the
  // background passed in.
  if (auto pet = data::DataManager::GetPetInfo(jewelSkillGroupID)) {
    if (jewelSkillObj) jewelSkillObj->SetActive(true);
    if (JewelTexture) JewelTexture->ChangeTextureValue(pet->icon);
    if (bgsp) bgsp->spriteName = "chaojihunshi";
    matched = true;
  }
  // Without a match the timer is left alone, so a pop-up already on screen keeps its remaining
  // steps.
  if (!matched) return;
  showJewelSkill = true;
  // A new pop-up during a running one starts the count again and gets its full time.
  showJewelIndex = 0;
}

void HpBarManager::HideBarObj() { gameObject().SetActive(false); }

}  // namespace fightview
