/*
 * Drives the fight window's native control: its labels and sprites, the formation skill buttons,
 * the speed setting and the clicks. InitShowInfo comes first, when the window opens, and applies
 * the stored speed; Start then sets the first numbers and makes the buttons from the current wave
 * record. During the fight the setters write into the widgets, and FixedUpdate hides the two timed
 * panels again. Clicks arrive as messages and are told apart by the object's name. The chosen
 * speed lives in curTimeScale, which outlasts a pause and is stored when the window closes.
 */
#include "fight/view/fight_ui.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <type_traits>
#include <utility>

#include "config/rows/text_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/game_status.h"
#include "data/game_data.h"
#include "data/database.h"
#include "engine/log.h"
#include "engine/time.h"
#include "fight/fight_tables.h"
#include "records/record.h"
#include "fight/view/fight_renderer.h"
#include "net/senders/message_send.h"
#include "resources/prefabs_factory.h"
#include "ui/controls/touch_buttons.h"
#include "ui/gui_manager.h"

namespace fightview {

namespace {

// For component handles, whose game object has to be fetched first. Like the overload below it
// ignores an empty handle, so a layout that lacks a widget loses just that widget.
template <class W>
void ShowObj(const engine::Handle<W>& w, bool on) {
  if (w) w->gameObject().SetActive(on);
}
void ShowObj(const engine::Handle<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// Twice the speed, truncated: 2, 3 or 4 for the speeds 1, 1.5 and 2.
int SpeedIndex(float speed) { return static_cast<int>(speed * 2.0f); }

}  // namespace

// Filled in Start, so it is still empty while InitShowInfo runs on a freshly opened window.
engine::Handle<FightUI> FightUI::instance;

FightUI::FightUI() {
  RegisterMessage("OnClick", &FightUI::OnClickMessage);
  // The window's form tells the controls of its tree that it closes.
  RegisterMessage("OnClose", &FightUI::OnClose);
}

void FightUI::OnClickMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null for a message that carries something else, which is
  // then ignored instead of throwing.
  if (const auto* obj = std::any_cast<engine::GameObject*>(&arg)) OnClick(*obj);
}

// Resolves the widget paths into handles. It runs from both InitShowInfo and Start, so it has to
// stay repeatable.
void FightUI::TakeWidgets() {
  // The lookup takes the entry as found, so each key used below has to be declared in
  // widgetPaths_.
  auto ref = [&](std::string_view key) -> engine::ObjectRef& { return widgetPaths_.find(key)->second; };
  const std::pair<SpriteRef*, const char*> sprites[] = {
      {&pauseBtnSpr, "pauseBtnSpr"}, {&speedSpr, "speedSpr"}, {&TurnNumSpr, "TurnNumSpr"}, {&start1, "start1"},
      {&start2, "start2"}, {&start3, "start3"}, {&teamRangeSpr, "teamRangeSpr"}, {&autoBtnSpr, "autoBtnSpr"}};
  for (const auto& [h, key] : sprites) engine::TakeRef(*h, ref(key), *this);
  const std::pair<LabelRef*, const char*> labels[] = {
      {&roundNumLab, "roundNumLab"}, {&turnNumLab, "turnNumLab"}, {&teamRangeLab, "teamRangeLab"},
      {&muteStateLab, "muteStateLab"}, {&fpsLabel, "fpsLabel"}, {&huihelabel, "huihelabel"}, {&skillLab, "skillLab"}};
  for (const auto& [h, key] : labels) engine::TakeRef(*h, ref(key), *this);
  engine::TakeRef(ShowTrunCountGrid, ref("ShowTrunCountGrid"), *this);
  const std::pair<engine::Handle<engine::GameObject>*, const char*> objects[] = {
      {&jumpBtnObj, "jumpBtnObj"}, {&maskSprObj, "maskSprObj"}, {&SkillNameObj, "SkillNameObj"}};
  for (const auto& [h, key] : objects) engine::TakeRef(*h, ref(key), *this);
  // Filled only once, because the second call would append every slot again and shift nothing but
  // the length of the list.
  if (fazhenSkillPosList.empty())
    for (engine::ObjectRef& slot : slotPaths_) fazhenSkillPosList.emplace_back(slot.Get(*this));
}

void FightUI::Start() {
  TakeWidgets();
  instance = engine::Handle<FightUI>(this);
  ShowObj(ShowTrunCountGrid, false);
  ShowObj(maskSprObj, false);
  if (showFpsLab) {
    if (fpsLabel) fpsLabel->text = "FPS:0";
  } else {
    ShowObj(fpsLabel, false);
  }
  if (huihelabel) {
    if (auto row = fight::tables::Row<DataTables::ConfigUIText>(2801)) huihelabel->text = row->text;
  }
  SetRoundNum(1);
  // Shows the stored TurnIndex and not a fixed 1, so a wave number set before Start is kept.
  SetTurnNum(TurnIndex);
  SetTeamRange(0);
  SetStar(3);
  FazhenSkillPrefab = resources::PrefabsFactory::Instance().GetNormalPrefab("FazhenSkillPrefab");
  fazhenSkillDic.clear();
  // A button template that no one loaded yet is loaded first; the buttons follow it.
  if (FazhenSkillPrefab == nullptr && !fazhenSkillPosList.empty()) {
    // The buttons are made at the end of the routine, so this path must not fall through to the
    // call below.
    StartCoroutine(LoadFazhenButtons());
    return;
  }
  MakeFazhenButtons();
}

engine::Routine FightUI::LoadFazhenButtons() {
  resources::PrefabsFactory& cache = resources::PrefabsFactory::Instance();
  if (!cache.CheckPrefab(resources::PrefabsFactory::PREFAB, "FazhenSkillPrefab"))
    co_await cache.LoadPrefab(resources::PrefabsFactory::PREFAB, "FazhenSkillPrefab");
  // Fetched again after the load. If it is still missing, MakeFazhenButtons logs each skill and
  // makes no button.
  FazhenSkillPrefab = cache.GetNormalPrefab("FazhenSkillPrefab");
  MakeFazhenButtons();
}

// Makes one button per formation skill of the own side. The index in atkFormation is also the
// slot, so {301, 0, 305} fills slots 0 and 2 and leaves slot 1 empty. Without a wave record there
// is nothing to show.
void FightUI::MakeFazhenButtons() {
  const auto& turn = FightRenderer::Instance().recordTurn;
  if (!turn) return;
  for (size_t i = 0; i < turn->atkFormation.size(); ++i) {
    const int id = turn->atkFormation[i];
    if (id <= 0) continue;
    if (FazhenSkillPrefab == nullptr || i >= fazhenSkillPosList.size() || !fazhenSkillPosList[i]) {
      engine::log::Warn("FightUI: no button template or slot {} for formation skill {}", i, id);
      continue;
    }
    // The dictionary holds one button per id, and updates find their button by that id, so a
    // repeated id gets no second button.
    if (fazhenSkillDic.contains(id)) {
      engine::log::Error("有相同的法阵ID:{}", id);
      continue;
    }
    engine::GameObject* btn = engine::Instantiate(*FazhenSkillPrefab, fazhenSkillPosList[i].Get());
    if (btn == nullptr) continue;
    btn->transform().SetLocalPosition(glm::vec3(0));
    auto* click = btn->GetComponent<ui::MobUIClickButton>();
    if (click == nullptr) click = btn->AddComponent<ui::MobUIClickButton>();
    // Sends the button's clicks to this object, where the OnClick message registered in the
    // constructor receives them.
    click->SetSendMessageObj(&gameObject());
    btn->SetName(std::to_string(id));
    FazhenSkill* fs = btn->GetComponent<FazhenSkill>();
    if (fs == nullptr) fs = btn->AddComponent<FazhenSkill>();
    fs->SetInfo(id);
    fazhenSkillDic[id] = engine::Handle<FazhenSkill>(fs);
  }
}

void FightUI::InitShowInfo(int state) {
  // The fight window sets the control up as soon as it has opened, before the control starts.
  TakeWidgets();
  core::GameSettingInfo& settings = *core::CommonFunManager::Instance().gameSettingInfo;
  data::GameData* game = ::Database::game.get();
  if (game != nullptr) {
    game->GameSpeed = settings.GameSpeed;
    game->GameSpeedIndex = settings.GameSpeedIndex;
  }
  // Both start from the stored setting; curTimeScale is the value that ends a pause later on.
  curTimeScale = saveTimeScale = settings.GameSpeed;
  engine::Time::Current().SetTimeScale(curTimeScale);
  // Speed 1.5 gives index 3 and picture 1. The cap at 4 keeps a higher stored speed on the last of
  // the three pictures, while the time scale itself is not capped.
  curTimeIndex = std::min(SpeedIndex(curTimeScale), 4);
  const int pic = curTimeIndex - 2;
  if (speedSpr && pic >= 0 && pic < static_cast<int>(speedSprNameArr.size()))
    speedSpr->spriteName = speedSprNameArr[static_cast<size_t>(pic)];
  if (state == 1) ShowObj(jumpBtnObj, false);
  ShowObj(SkillNameObj, false);
}

// Counts frames until one second of frame time has gathered, writes the count as the rate and
// starts both counters anew.
void FightUI::Update() {
  if (!showFpsLab) return;
  fpsTimeCount += engine::Time::Current().deltaTime();
  ++fpsCount;
  if (fpsTimeCount >= 1) {
    if (fpsLabel) fpsLabel->text = "FPS:" + std::to_string(fpsCount);
    fpsTimeCount = 0;
    fpsCount = 0;
  }
}

void FightUI::FixedUpdate() {
  // Both panels are timed in fixed steps, not in seconds: with a count of 50 the panel goes on the
  // 50th step after it was shown. This counter is not reset here, as ShowTurnInfoPanel does it.
  if (ShowTurnInfo && ++ShowTurnInfoIndex >= ShowTurnInfoCount) {
    ShowObj(ShowTrunCountGrid, false);
    ShowTurnInfo = false;
  }
  if (ShowSkillName && ++ShowSkillNameIndex >= ShowSkillNameCount) {
    ShowObj(SkillNameObj, false);
    if (skillLab) skillLab->text.clear();
    ShowSkillName = false;
    ShowSkillNameIndex = 0;
  }
}

void FightUI::SetRoundNum(int num) {
  if (roundNumLab) roundNumLab->text = std::to_string(num) + "/" + std::to_string(maxRoundCount);
}

void FightUI::SetTurnNum(int num) {
  // Remembered because ShowTurnInfoPanel chooses its picture by it; the number has to be set
  // before the panel is shown.
  TurnIndex = num;
  if (turnNumLab) turnNumLab->text = std::to_string(num) + "/" + std::to_string(maxTrunCount);
}

void FightUI::SetTeamRange(int num) {
  if (teamRangeLab) teamRangeLab->text = std::to_string(num) + "/" + std::to_string(maxRangeCount);
  // The bar is the sprite's x scale: 3 of 4 gives 0.75. A maximum of 0 gives an empty bar instead
  // of a division by zero.
  const float f = maxRangeCount != 0 ? static_cast<float>(num) / static_cast<float>(maxRangeCount) : 0.0f;
  if (teamRangeSpr) teamRangeSpr->transform().SetLocalScale(glm::vec3(f, 1, 1));
}

void FightUI::SetStar(int num) {
  const SpriteRef* stars[] = {&start1, &start2, &start3};
  // Star i + 1 is lit when num reaches it: 2 lights the first two and leaves the third dark.
  for (int i = 0; i < 3; ++i)
    if (*stars[i]) (*stars[i])->spriteName = num >= i + 1 ? starHave : starNotHave;
}

void FightUI::ShowSkill(const std::string& skillName) {
  ShowObj(SkillNameObj, true);
  if (skillLab) skillLab->text = skillName;
  ShowSkillName = true;
  // A new skill restarts the display time, so it gets its full time even when the name before it
  // is still showing.
  ShowSkillNameIndex = 0;
}

void FightUI::ShowTurnInfoPanel() {
  ShowObj(ShowTrunCountGrid, true);
  // Waves count from 1 and the pictures from 0, so wave 1 takes picture 0.
  const int i = TurnIndex - 1;
  // The picture table has four waves; a later wave keeps the last picture shown.
  if (TurnNumSpr && i >= 0 && i < static_cast<int>(TurnNumArr.size())) {
    TurnNumSpr->spriteName = TurnNumArr[static_cast<size_t>(i)];
    // Has to follow the change of the sprite name, since the size is taken from the picture that
    // is set.
    TurnNumSpr->MakePixelPerfect();
  }
  ShowTurnInfo = true;
  ShowTurnInfoIndex = 0;
}

void FightUI::UpdateGoldSkillInfo(const fight::RecordAttack& curRecordAttack) {
  // The record's delta serves here as the id of the formation skill. An id without a button, or
  // one whose button is gone, is passed over.
  auto it = fazhenSkillDic.find(static_cast<int>(curRecordAttack.delta));
  if (it != fazhenSkillDic.end() && it->second) it->second->UpdateShowInfo(curRecordAttack);
}

void FightUI::OnClick(engine::GameObject* obj) {
  if (obj == nullptr) return;
  const std::string& name = obj->name();
  engine::Time& time = engine::Time::Current();
  if (name == "pauseBtn") {
    ShowObj(maskSprObj, true);
    // Only the engine's scale goes to 0; curTimeScale keeps the chosen speed, and continueBtn
    // restores it from there.
    time.SetTimeScale(0);
  } else if (name == "continueBtn") {
    ShowObj(maskSprObj, false);
    time.SetTimeScale(curTimeScale);
  } else if (name == "SpeedBtn") {
    // Steps through 1, 1.5 and 2 and back to 1: from 2 the next value would be 2.5, which is above
    // the limit.
    curTimeScale = curTimeScale + 0.5f > 2.0f ? 1.0f : curTimeScale + 0.5f;
    time.SetTimeScale(curTimeScale);
    curTimeIndex = SpeedIndex(curTimeScale);
    const int pic = curTimeIndex - 2;
    if (speedSpr && pic >= 0 && pic < static_cast<int>(speedSprNameArr.size()))
      speedSpr->spriteName = speedSprNameArr[static_cast<size_t>(pic)];
  } else if (name == "autoBtn") {
    // The picture is chosen from the old state before the flip, so it shows the state that holds
    // afterwards. The mute button below works in the same order.
    if (autoBtnSpr) autoBtnSpr->spriteName = autoState ? notAutoSprName : autoSprName;
    autoState = !autoState;
  } else if (name == "jumpBtn") {
    if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->ShowNote("跳过战斗！");
  } else if (name == "muteBtn") {
    if (muteStateLab) muteStateLab->text = muteState ? muteStateLab2 : muteStateLab1;
    muteState = !muteState;
  } else if (name == "exitGameBtn") {
    LeaveFight();
  }
}

// Ends the fight at the player's wish: normal time, the show's end, the exit request, the change
// of state and last the windows. The time scale comes first, because the button can be pressed
// while the game is paused at 0.
void FightUI::LeaveFight() {
  engine::Time::Current().SetTimeScale(1);
  FightRenderer::Instance().SetFightStateEnd();
  net::MessageSend::Instance().SendPBExitFightRequest(1, {});
  if (core::GameManager* gm = core::GameManager::Instance()) {
    // The destination is stored before the switch, so the CHANGE state already has it when it is
    // entered.
    gm->SetChangeStateNext(core::GameStatus::HOME);
    gm->ChangeState(core::GameStatus::CHANGE);
  }
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) {
    gui->CloseWindow("FightUI", true);
    gui->CloseWindow("FightDragCameraUI", true);
  }
}

void FightUI::OnClose() {
  // Stores curTimeScale and not the engine's scale, which may be 0 from a pause or 1 from
  // LeaveFight. It is written before SetFightSpeed is called.
  if (data::GameData* game = ::Database::game.get()) game->GameSpeed = curTimeScale;
  core::CommonFunManager::Instance().SetFightSpeed();
}

}  // namespace fightview
