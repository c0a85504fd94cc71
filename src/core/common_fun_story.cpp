// Stories, cutscenes and fight holds: a story started in a fight saves the time scale and holds
// the fight presentation until the talk or cutscene ends; music, sound, tutorial and
// announcement-page requests are passed on to their owners.
#include "config/csv_table.h"
#include "config/rows/skill_tables.h"
#include "config/rows/social_tables.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/game_hooks.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/fight_state.h"
#include "data/game_data.h"
#include "engine/time.h"
#include "platform/clipboard.h"
#include "platform/web_view.h"

namespace core {
namespace {

bool InFight() {
  GameManager* gm = GameManager::Instance();
  return gm && (gm->CurStateIs(GameStatus::BATTLE) || gm->CurStateIs(GameStatus::ARENA));
}

bool InBattle() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->CurStateIs(GameStatus::BATTLE);
}

bool CutscenePlaying() { return CallHook(GameHooks::Instance().IsPlayCG); }

constexpr int32_t kGuidFinSetValue = 3;

}  // namespace

void CommonFunManager::OpenStory(int32_t storyid, int32_t talkTaskID, int32_t openRecord) {
  auto row = config::CSVTable<int, DataTables::ConfigStory>::Instance().getDataById(storyid);
  if (!row) return;
  GameHooks& hooks = GameHooks::Instance();
  if (InFight() && !CutscenePlaying()) {
    fightTimeScale = engine::Time::Current().timeScale();
    engine::Time::Current().SetTimeScale(1);
  }
  if (InFight()) CallHook(hooks.SetFightStatePause, true);
  if (row->type != 0) {
    CallHook(hooks.LoadMovie, row->param, openRecord);
    return;
  }
  CallHook(hooks.OpenWindow, std::string("TalkUI"), false, [storyid, openRecord, talkTaskID] {
    CallHook(GameHooks::Instance().CallWindowFunction, std::string("TalkUI"), std::string("ShowTalkwords"),
             std::vector<ScriptArg>{int64_t(storyid), int64_t(openRecord)});
    if (talkTaskID > 0) CommonFunManager::Instance().AddTalkTaskID(talkTaskID);
  });
}

void CommonFunManager::PlayCGStory(int32_t storyid) {
  if (ChangeGameFlag()) return;
  OpenStory(storyid, 0, 0);
  GameHooks& hooks = GameHooks::Instance();
  if (CallHook(hooks.CGSceneExists)) CallHook(hooks.PauseCG);
}

void CommonFunManager::TalkUICloseCheck() {
  GameHooks& hooks = GameHooks::Instance();
  if (CutscenePlaying()) {
    CallHook(hooks.PlayCG);
    return;
  }
  if (!InFight()) return;
  engine::Time::Current().SetTimeScale(fightTimeScale);
  CallHook(hooks.SetFightStatePause, false);
  const auto& game = CurrentGame();
  if (!game || game->CurrentFightTypeEnum != data::FightType::CREATEPLAYER)
    CallHook(hooks.ShowWindow, std::string("MiniChatUI"));
}

void CommonFunManager::CloseCG() {
  GameHooks& hooks = GameHooks::Instance();
  CallHook(hooks.StopCG);
  CallHook(hooks.CloseWindow, std::string("TalkUI"), true);
  CallHook(hooks.CloseWindow, std::string("CGOverUI"), true);
}

int32_t CommonFunManager::GetStorymodelLayer() const { return CutscenePlaying() ? 21 : 8; }

void CommonFunManager::ChangeFightState(int32_t pause) {
  if (InBattle()) CallHook(GameHooks::Instance().SetFightStatePause, pause == 1);
}

void CommonFunManager::ShowBoss(int32_t showId) {
  fightTimeScale = engine::Time::Current().timeScale();
  engine::Time::Current().SetTimeScale(1);
  GameHooks& hooks = GameHooks::Instance();
  CallHook(hooks.SetFightShowState, true);
  CallHook(hooks.OpenWindow, std::string("ShowBossUI"), false, [showId] {
    CallHook(GameHooks::Instance().CallWindowFunction, std::string("ShowBossUI"), std::string("ShowBoss"),
             std::vector<ScriptArg>{int64_t(showId)});
  });
}

void CommonFunManager::UseSkill(const DataTables::ConfigSkill& skill, bool isme) {
  fightTimeScale = engine::Time::Current().timeScale();
  engine::Time::Current().SetTimeScale(1);
  GameHooks& hooks = GameHooks::Instance();
  CallHook(hooks.SetFightShowState, true);
  CallHook(hooks.OpenWindow, std::string("UseSkillUI"), false, [id = skill.id, isme] {
    CallHook(GameHooks::Instance().CallWindowFunction, std::string("UseSkillUI"), std::string("ShowSkillUse"),
             std::vector<ScriptArg>{int64_t(id), isme});
  });
}

void CommonFunManager::UseSkillOver() {
  engine::Time::Current().SetTimeScale(fightTimeScale);
  CallHook(GameHooks::Instance().SetFightShowState, false);
}

void CommonFunManager::ShowBossOver() { UseSkillOver(); }

void CommonFunManager::PlayMusic(int32_t type) { CallHook(GameHooks::Instance().PlayMusic, type); }

void CommonFunManager::AudioMusicSoud(const std::string& ClipName) {
  CallHook(GameHooks::Instance().PlaySound, ClipName);
}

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
  CallHook(GameHooks::Instance().CheckNextGuid, checkType, checkName, 0);
}

void CommonFunManager::CheckGuidStart() {
  if (IsHomeState()) CallHook(GameHooks::Instance().CheckGuidStart, 0);
}

void CommonFunManager::JumpGuild() { CallHook(GameHooks::Instance().JumpGuide); }

void CommonFunManager::SetCameraPos(int32_t state) { CallHook(GameHooks::Instance().SetCardCameraPos, state); }

void CommonFunManager::StartCameraMove() {
  CallHook(GameHooks::Instance().PlayCardCameraAnim, std::string("GetCardMoveAnimIn"));
}

void CommonFunManager::StartCameraMoveOut() {
  CallHook(GameHooks::Instance().PlayCardCameraAnim, std::string("GetCardMoveAnimOut"));
}

void CommonFunManager::CopyStr(const std::string& str) { platform::clipboardtest::ExportString(str); }

std::string CommonFunManager::pasteStr() const { return platform::SystemCopyBuffer(); }

void CommonFunManager::SetGuidValue(const std::string& info) {
  CallHook(GameHooks::Instance().CheckNextGuid, kGuidFinSetValue, info, 0);
}

}  // namespace core
