// Stories, cutscenes and fight holds: a story started in a fight saves the time scale and holds
// the fight presentation until the talk or cutscene ends; music, sound, tutorial and
// announcement-page requests are passed on to their owners.
#include "config/csv_table.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "data/fight_state.h"
#include "data/game_data.h"
#include "data/window_port.h"
#include "engine/time.h"
#include "platform/clipboard.h"
#include "platform/web_view.h"

namespace core {
namespace {

// Answers false while there is no game manager, so the story calls then skip the fight hold.
// BATTLE and ARENA both count here, whereas InBattle leaves ARENA out.
bool InFight() {
  GameManager* gm = GameManager::Instance();
  return gm && (gm->CurStateIs(GameStatus::BATTLE) || gm->CurStateIs(GameStatus::ARENA));
}

bool InBattle() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->CurStateIs(GameStatus::BATTLE);
}

bool CutscenePlaying() { return Cutscenes().IsPlayCG(); }

constexpr int32_t kGuidFinSetValue = 3;

}  // namespace

bool CommonFunManager::OpenStory(int32_t storyid, int32_t talkTaskID, int32_t openRecord) {
  auto row = config::CSVTable<int, DataTables::ConfigStory>::Instance().getDataById(storyid);
  if (!row) return false;
  // A talk opened during a cutscene must not save the scale again. With the fight at 2, the first
  // call stores 2 and sets 1; a second save would store that 1, and TalkUICloseCheck would then
  // resume the fight at the wrong speed.
  if (InFight() && !CutscenePlaying()) {
    fightTimeScale = engine::Time::Current().timeScale();
    engine::Time::Current().SetTimeScale(1);
  }
  if (InFight()) FightView().SetFightStatePause(true);
  if (row->type != 0) {
    Cutscenes().LoadMovie(row->param, openRecord);
    return true;
  }
  // The ids are captured by value because the callback may run after this call has returned. A
  // talkTaskID of zero or less means there is no talk task to add.
  data::Windows().OpenWindow("TalkUI", false, [storyid, openRecord, talkTaskID] {
    data::Windows().CallFound("TalkUI", "ShowTalkwords", {int64_t(storyid), int64_t(openRecord)});
    if (talkTaskID > 0) CommonFunManager::Instance().AddTalkTaskID(talkTaskID);
  });
  return true;
}

// Once the talk is started the cutscene is paused; TalkUICloseCheck sets it going again with
// PlayCG when the talk closes.
void CommonFunManager::PlayCGStory(int32_t storyid) {
  if (ChangeGameFlag()) return;
  OpenStory(storyid, 0, 0);
  if (Cutscenes().CGSceneExists()) Cutscenes().PauseCG();
}

// A talk inside a cutscene hands back to the cutscene and leaves the fight held; the saved scale
// is restored by the call that finds no cutscene playing.
void CommonFunManager::TalkUICloseCheck() {
  if (CutscenePlaying()) {
    Cutscenes().PlayCG();
    return;
  }
  if (!InFight()) return;
  engine::Time::Current().SetTimeScale(fightTimeScale);
  FightView().SetFightStatePause(false);
  // With no player data the chat window is shown too; the CREATEPLAYER fight is the one case that
  // leaves it alone.
  const auto& game = CurrentGame();
  if (!game || game->CurrentFightTypeEnum != data::FightType::CREATEPLAYER)
    data::Windows().ShowWindow("MiniChatUI");
}

void CommonFunManager::CloseCG() {
  Cutscenes().StopCG();
  data::Windows().CloseWindow("TalkUI", true);
  data::Windows().CloseWindow("CGOverUI", true);
}

int32_t CommonFunManager::GetStorymodelLayer() const { return CutscenePlaying() ? 21 : 8; }

// Just the value 1 pauses; 0 or 2 both resume. Outside BATTLE, ARENA included, the call does
// nothing.
void CommonFunManager::ChangeFightState(int32_t pause) {
  if (InBattle()) FightView().SetFightStatePause(pause == 1);
}

// The show is held until the window's script ends it; a window that cannot open never will, so
// its failure ends the hold at once.
void CommonFunManager::ShowBoss(int32_t showId) {
  // fightTimeScale is shared with OpenStory and UseSkill, so one hold has to end before the next
  // starts; otherwise the 1 set here would be saved as the fight's own scale.
  fightTimeScale = engine::Time::Current().timeScale();
  engine::Time::Current().SetTimeScale(1);
  FightView().SetFightShowState(true);
  data::Windows().OpenWindowOrFail(
      "ShowBossUI", false, [showId] { data::Windows().CallFound("ShowBossUI", "ShowBoss", {int64_t(showId)}); },
      [] { CommonFunManager::Instance().ShowBossOver(); });
}

void CommonFunManager::UseSkill(const DataTables::ConfigSkill& skill, bool isme) {
  fightTimeScale = engine::Time::Current().timeScale();
  engine::Time::Current().SetTimeScale(1);
  FightView().SetFightShowState(true);
  // The row is copied into shared ownership since the caller's reference may be gone when the
  // window is ready. If the window cannot open, UseSkillOver ends the hold.
  data::Windows().OpenWindowOrFail(
      "UseSkillUI", false,
      [row = std::make_shared<const DataTables::ConfigSkill>(skill), isme] {
        data::Windows().CallFound("UseSkillUI", "ShowSkillUse", {data::SkillRow(row), isme});
      },
      [] { CommonFunManager::Instance().UseSkillOver(); });
}

void CommonFunManager::UseSkillOver() {
  engine::Time::Current().SetTimeScale(fightTimeScale);
  FightView().SetFightShowState(false);
}

// Both shows begin with the same hold, so one ending serves both.
void CommonFunManager::ShowBossOver() { UseSkillOver(); }

void CommonFunManager::PlayMusic(int32_t type) { Music().PlayMusic(type); }

void CommonFunManager::AudioMusicSoud(const std::string& ClipName) {
  Music().PlaySound(ClipName);
}

// The view handle is filled by GameManager::InitOK; before that the call does nothing. Clearing
// the callbacks first keeps handlers set for an earlier page from answering for this one.
void CommonFunManager::OpenNote() {
  platform::WebView* view = webView.Get();
  if (view == nullptr) return;
  view->SetCallbacks({});
  view->LoadURL(announceUrl);
  view->Show();
}

void CommonFunManager::CloseNote() {
  if (platform::WebView* view = webView.Get()) view->Hide();
}

void CommonFunManager::NextGuid(int32_t checkType, const std::string& checkName) {
  Guide().CheckNextGuid(checkType, checkName, 0);
}

void CommonFunManager::CheckGuidStart() {
  if (IsHomeState()) Guide().CheckGuidStart(0);
}

void CommonFunManager::JumpGuild() { Guide().JumpGuide(); }

void CommonFunManager::SetCameraPos(int32_t state) { CardCamera().SetCardCameraPos(state); }

void CommonFunManager::StartCameraMove() {
  CardCamera().PlayCardCameraAnim("GetCardMoveAnimIn");
}

void CommonFunManager::StartCameraMoveOut() {
  CardCamera().PlayCardCameraAnim("GetCardMoveAnimOut");
}

void CommonFunManager::CopyStr(const std::string& str) { platform::clipboardtest::ExportString(str); }

std::string CommonFunManager::pasteStr() const { return platform::SystemCopyBuffer(); }

// Goes through the same check as NextGuid: SetGuidValue("a") equals NextGuid(3, "a").
void CommonFunManager::SetGuidValue(const std::string& info) {
  Guide().CheckNextGuid(kGuidFinSetValue, info, 0);
}

}  // namespace core
