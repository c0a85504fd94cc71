// The fight presentation's joins: the fight states, the director's calls into the windows and the
// end-fight request's records.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/wire_parts.h"
#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "data/database.h"
#include "data/game_data.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"
#include "fight/view/show_component_types.h"
#include "handlers/window_calls.h"
#include "net/senders/message_send.h"
#include "net/tcp_connect.h"

namespace client {
namespace {

// The fight window's script function, while the fight runs.
void FightWindowCall(const char* function, handlers::ScriptArgs args = {}) {
  handlers::WindowCalls::Instance().CallFound("FightUI", function, args);
}

std::shared_ptr<const DataTables::ConfigDungeon> CurrentDungeon(int32_t id) {
  return config::CSVTable<int, DataTables::ConfigDungeon>::Instance().getDataById(id);
}

class FightPresentation final : public core::FightViewPort {
 public:
  void SetFightStateEnd() override { fightview::FightRenderer::Instance().SetFightStateEnd(); }
  void SetFightStatePause(bool on) override { fightview::FightRenderer::Instance().SetFightStatePause(on); }
  void SetFightShowState(bool on) override { fightview::FightRenderer::Instance().SetFightShowState(on); }
};

}  // namespace

// The fight states, the director's calls into the windows and the end-fight request's records.
void WireFight() {
  fightview::InstallFightStates();
  fightview::FightRenderer& render = fightview::FightRenderer::Instance();
  fightview::FightViewHooks& v = render.hooks;
  v.setTurnNum = [](int n) { FightWindowCall("SetTurnNum", {n}); };
  v.setRoundNum = [](int64_t n) { FightWindowCall("SetRoundNum", {n}); };
  v.setTeamRange = [](int64_t n) { FightWindowCall("SetTeamRange", {n}); };
  v.updateGoldSkillInfo = [](const fight::RecordAttack& a) {
    FightWindowCall("UpdateGoldSkillInfo", {int32_t(a.position), int32_t(a.type), a.delta, a.last});
  };
  v.showFumoTeamInfo = [] { FightWindowCall("ShowFumoTeamInfo"); };
  v.showTurnNum = [](int) { FightWindowCall("ShowTurnNum"); };
  v.updateAllGoldSkillInfoSubTime = [](int cdsub) { FightWindowCall("UpdateAllGoldSkillInfoSubTime", {cdsub}); };
  v.openBanner = [](const std::string& window, const std::string& function, int id, bool isMine) {
    handlers::ScriptArgs args{id, isMine};
    handlers::WindowCalls::Instance().OpenWithCall(window, function, [args] { return std::optional(args); });
  };
  v.openStory = [](int id) { core::CommonFunManager::Instance().OpenStory(id, 0, 0); };
  // The story hooks of the prologue and the dungeon fights (the alternate look has its own rows).
  v.dungeonStories = []() -> std::vector<int> {
    const auto& game = Database::game;
    if (!game) return {};
    const bool look = core::ChangeGameFlag();
    int32_t id = 0;
    if (game->CurrentFightTypeEnum == data::FightType::CREATEPLAYER) {
      if (look) return {};
      id = game->player && game->player->role == 1 ? 10000 : 10001;
    } else if (game->CurrentFightTypeEnum == data::FightType::NORMAL) {
      id = game->CurrentFightDungeonID + (look ? 1000 : 0);
    }
    auto row = CurrentDungeon(id);
    return row ? std::vector<int>(row->story.begin(), row->story.end()) : std::vector<int>{};
  };
  v.bossShowId = [](int turn) {
    const auto& game = Database::game;
    auto row = game ? CurrentDungeon(game->CurrentFightDungeonID) : nullptr;
    return row && turn >= 1 && size_t(turn) <= row->bossModel.size() ? row->bossModel[size_t(turn - 1)] : 0;
  };
  v.showAwards = [](const std::vector<protobuf::IntIntEntry>& list) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const auto& e : list) pairs.emplace_back(e.key(), e.value());
    handlers::WindowCalls::Instance().ShowAward(pairs);
  };

  // The fight window's own bridge replaces the plain window calls above where it has them.
  fightview::FightInfo::InstallHooks(v);
  fightview::FightInfo::RegisterScriptClass();
  fightview::RegisterShowComponentTypes();

  core::FightViewPort::Install(std::make_shared<FightPresentation>());

  fightview::FightStateHooks& st = fightview::FightStateHooks::Instance();
  st.sendEndFight = [](int32_t type, const std::vector<int32_t>& params) {
    net::MessageSend::Instance().SendPBEndFightRequestUseList(type, params);
  };
  st.connected = [] { return net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING; };
  st.openResult = [](const std::string& window, const std::string& function, bool holder) {
    if (function.empty()) {
      handlers::WindowCalls::Instance().OpenWindow(window);
      return;
    }
    handlers::ScriptArgs args;
    if (holder && Database::game) args.emplace_back(handlers::ReplayHolder(Database::game->arenaFightResult));
    handlers::WindowCalls::Instance().OpenWithCall(window, function, [args] { return std::optional(args); });
  };
}

}  // namespace client
