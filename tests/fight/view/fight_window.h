// A "FightUI" window with a real script that notes, as text lines, every call the fight makes
// into it: "round N", "wave N", "energy N", "reset", "fazhen", "cd POS DELTA LAST", "teams",
// "use ID", "init teams", "cd sub N".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "fight/view/fight_info.h"
#include "script/ref.h"
#include "ui/gui_window.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_manager.h"

namespace fightview::testing {

class ScriptedFightWindow {
 public:
  // Runs the window's script and makes the window (not yet handed to the fight).
  void Open() {
    FightInfo::ResetForTests();
    FightInfo::RegisterScriptClass();
    lua().GetState().DoString(R"(
FightWin = { calls = {} }
local function note(text) table.insert(FightWin.calls, text) end
function FightWin:SetRoundNum(n) note("round " .. n) end
function FightWin:SetTurnNum(n) note("wave " .. n) end
function FightWin:SetTeamRange(n) note("energy " .. n) end
function FightWin:ResetGoldSkillInfo() note("reset") end
function FightWin:ShowFaZhenSkill() note("fazhen") end
function FightWin:UpdateGoldSkillInfo(r) note("cd " .. r.position .. " " .. r.delta .. " " .. r.last) end
function FightWin:ShowFumoTeamInfo() note("teams") end
function FightWin:UseSkill(id) note("use " .. id) end
function FightWin:InitFumoTeamInfo() note("init teams") end
function FightWin:UpdateAllGoldSkillInfoSubTime(n) note("cd sub " .. n) end
)",
                              "=FightWin");
    engine::GameObject* form = engine::GameObject::Create("FightUI");
    form->AddComponent<ui::LuaPlusBehaviour>()->luaObject = lua().GetState().Globals().Read("FightWin").AsTable();
    window = std::make_shared<ui::GUIWindow>();
    window->formObj = engine::Handle<engine::GameObject>(form);
  }
  // Opens it and hands it to the fight as its window.
  void OpenAsFightWindow() {
    Open();
    FightInfo::SetFightWindow(window);
  }
  // Before the engine goes.
  void Close() {
    window.reset();
    FightInfo::ResetForTests();
    ui::LuaPlusManager::ResetForTests();
  }
  // The calls noted since the last look, in order.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    script::Table calls = lua().GetState().Globals().Read("FightWin").AsTable().Read("calls").AsTable();
    for (int64_t i = 1; i <= calls.Length(); ++i) out.push_back(calls.Get<std::string>(i));
    lua().GetState().DoString("FightWin.calls = {}");
    return out;
  }
  static ui::LuaPlusManager& lua() { return ui::LuaPlusManager::Instance(); }

  std::shared_ptr<ui::GUIWindow> window;
};

}  // namespace fightview::testing
