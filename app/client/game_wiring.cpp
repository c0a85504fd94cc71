/*
 * Fills the hook tables through which the game manager, the handlers, the window services and the
 * fight presentation reach one another, and keeps a trace of the run. WireGame stores the hooks.
 * The hooks look their singletons up when called, so they can be stored before those objects
 * exist. The sender port, the handler wrappers, the message box calls and the reporter write into
 * the one RoadSummary behind Summary(), which SummaryLines turns into text at the end.
 * StateReporter polls once a frame and logs the differences from what it saw the frame before.
 */
#include "game_wiring.h"

#include <algorithm>
#include <array>

#include "config/csv_table.h"
#include "config/rows/play_tables.h"
#include "core/common_fun_manager.h"
#include "core/game_hooks.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "fight/view/fight_info.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/fight_states.h"
#include "fight/view/show_component_types.h"
#include "handlers/game_hooks.h"
#include "handlers/message_receive.h"
#include "handlers/window_layer.h"
#include "net/message_dispatcher.h"
#include "net/senders/message_send.h"
#include "net/senders/sender_port.h"
#include "net/tcp_connect.h"
#include "proto/Login.pb.h"
#include "resources/async_loader.h"
#include "resources/update_ui.h"
#include "toolkit/widgets.h"
#include "ui/floating.h"
#include "ui/gui_manager.h"
#include "ui/controls/buttons.h"
#include "ui/gui_window.h"
#include "ui/message_box.h"
#include "ui/ui_services.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_loader.h"
#include "ui/lua/lua_plus_manager.h"

namespace client {
namespace {

// May be null: hooks are installed before the game manager's object is created, so callers ask
// again on each call and test the result instead of keeping the pointer.
core::GameManager* Manager() { return core::GameManager::Instance(); }

// Runs `f` on the game manager when there is one.
template <class F>
void WithManager(F&& f) {
  if (core::GameManager* gm = Manager()) f(*gm);
}

// The game manager's value, or the empty one without a game manager.
template <class F>
std::string FromManager(F&& f) {
  core::GameManager* gm = Manager();
  // A caller cannot tell a missing game manager from a value that is itself empty.
  return gm ? std::string(f(*gm)) : std::string();
}

// What the senders ask of the game manager, the windows, the common services and the fight
// presentation, and the trace line of every request sent.
class ClientSenderPort final : public net::SenderPort {
 public:
  std::string LoginUrl() override { return FromManager([](core::GameManager& gm) { return gm.LoginUrl; }); }
  std::string PlatFromName() override {
    return FromManager([](core::GameManager& gm) { return gm.PlatFromName(); });
  }
  std::string CheckPlatFromName() override {
    return FromManager([](core::GameManager& gm) { return gm.CheckPlatFromName(); });
  }
  std::string SdkOther() override { return FromManager([](core::GameManager& gm) { return gm.SdkOther(); }); }
  void OpenWindow(const std::string& name, bool top, bool cache) override {
    // Without a window manager the request is dropped without a log line.
    if (ui::GUIManager* gui = ui::GUIManager::Instance()) gui->OpenWindow(name, top, cache);
  }
  void UseVitItem() override { core::CommonFunManager::Instance().UseVitItem(); }
  std::vector<std::shared_ptr<fight::RecordTurn>> SendRecord() override {
    // The vector is copied but its elements are shared pointers, so the caller gets its own list
    // of the same turn objects the renderer holds.
    return fightview::FightRenderer::Instance().sendRecordTurn;
  }
  std::vector<fight::UseSkillInfo> SkillRecord() override {
    return fightview::FightRenderer::Instance().sendSkillRecord;
  }
  void Sent(const google::protobuf::Message& request) override {
    RoadSummary& summary = Summary();
    ++summary.requestsSent;
    // The descriptor's name is the message name without its package. lastSent is also what the
    // summary gives as the last request of an unfinished run.
    summary.lastSent = request.GetDescriptor()->name();
    engine::log::Info("sent {}", summary.lastSent);
    engine::log::Debug("  {}", request.ShortDebugString());
  }
};

void WireSenders() { net::SenderPort::Install(std::make_shared<ClientSenderPort>()); }

// The window layer's start-up made the handler object; each of its handlers gets a trace line in
// front of it.
std::shared_ptr<void> TraceMessageReceive() {
  // Runs when the CreateMessageReceive hook is called. For each handler entry it takes the
  // callback registered for the command and registers a wrapper under the same command, which
  // counts the reply, notes its name and then passes the message on.
  handlers::MessageReceive& receive = handlers::MessageReceive::Instance();
  net::MessageDispatcher& dispatcher = net::MessageDispatcher::Instance();
  for (const handlers::HandlerEntry& entry : receive.entries()) {
    net::OnMessage run = dispatcher.GetCallback(entry.Cmd, true);
    // A command without a callback gets no wrapper, since the wrapper would have nothing to call.
    if (!run) continue;
    // The name is worked out once, at registration: the message type's name if the entry has one,
    // else the entry's own. Both captures are held by value because the wrapper outlives this
    // loop.
    dispatcher.Register(entry.Cmd, [name = entry.type ? entry.type->name() : entry.name,
                                    run = std::move(run)](const net::NetMessage& msg) {
      RoadSummary& summary = Summary();
      // Counted before the handler runs, so a reply is in the summary even if its handler does not
      // finish.
      ++summary.repliesReceived;
      summary.lastReceived = name;
      engine::log::Info("received {}", name);
      engine::log::Debug("  {} body bytes", msg.data.size());
      run(msg);
    });
  }
  // The deleter does nothing because the handler object is a singleton this pointer does not own;
  // dropping the last copy must not destroy it.
  return std::shared_ptr<void>(&receive, [](void*) {});
}

// The handlers' window calls with a trace line per window opened or closed.
class TracedWindowCalls final : public handlers::WindowCalls {
 public:
  // `inner` must not be null, as each call here goes through it untested. MessageBox is the one
  // call that adds a trace of its own; the opened and closed lines of windows come from
  // StateReporter::WatchWindows.
  explicit TracedWindowCalls(std::shared_ptr<handlers::WindowCalls> inner) : inner_(std::move(inner)) {}
  bool IsWindowOpen(const std::string& name) override { return inner_->IsWindowOpen(name); }
  bool CallFound(const std::string& w, const std::string& f, const handlers::ScriptArgs& args) override {
    return inner_->CallFound(w, f, args);
  }
  void OpenWindow(const std::string& name) override { inner_->OpenWindow(name); }
  void OpenWithCall(const std::string& w, const std::string& f, ArgsAtLoad args) override {
    inner_->OpenWithCall(w, f, std::move(args));
  }
  void CloseWindow(const std::string& name) override { inner_->CloseWindow(name); }
  bool GetOpenState(const std::string& name) override { return inner_->GetOpenState(name); }
  void OpenRecord(const std::string& name) override { inner_->OpenRecord(name); }
  void ClosePickerOver(const std::string& picker, const std::string& info, bool showAll) override {
    inner_->ClosePickerOver(picker, info, showAll);
  }
  void ShowNote(const std::string& text) override { inner_->ShowNote(text); }
  void MessageBox(handlers::MsgBoxStyle style, const std::string& content, const std::string& title,
                  std::function<void(int32_t)> callback) override {
    engine::log::Info("message box: {}", content);
    // Kept so that an unfinished run can report the last text the player would have seen.
    Summary().lastText = content;
    inner_->MessageBox(style, content, title, std::move(callback));
  }
  void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& awards) override { inner_->ShowAward(awards); }
  void PlaySound(const std::string& key) override { inner_->PlaySound(key); }

 private:
  std::shared_ptr<handlers::WindowCalls> inner_;
};

// Calls `onOpen` once `name` has finished opening (or gives up when it is gone).
engine::Routine WhenOpen(std::string name, std::function<void()> onOpen) {
  // One check per frame. The parameters are taken by value because the routine goes on after its
  // caller has returned, when references to the caller's strings would dangle.
  while (true) {
    // Asked for again on each pass, since the window manager may go away while the routine waits.
    ui::GUIManager* gui = ui::GUIManager::Instance();
    if (!gui) co_return;
    if (gui->IsWindowOpen(name) && !gui->IsWindowOpening(name)) break;
    // Neither opening nor known any more means the window was closed or did not load. Without this
    // exit the routine would wait for it on every later frame; `onOpen` is then not called.
    if (!gui->IsWindowOpening(name) && !gui->FindWindow(name)) co_return;
    co_await engine::NextFrame{};
  }
  onOpen();
}

template <class F>
void WithGui(F&& f) {
  // Without a window manager `f` is skipped, so a caller that needs a result has to set its
  // default beforehand, as CatchPre does with its empty list.
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) f(*gui);
}

void WireWindows() {
  core::GameHooks& h = core::GameHooks::Instance();
  // The window layer brings up its own "GUIManager" object; the game manager's empty one goes.
  h.CreateGUIManager = [](engine::GameObject& placeholder) {
    ui::GUIManager* gui = handlers::StartWindowLayer();
    // The traced calls are put in place when this hook runs, not in WireGame, which is why the
    // other hooks ask for WindowCalls::Instance() at the moment of the call.
    handlers::WindowCalls::Install(
        std::make_shared<TracedWindowCalls>(std::make_shared<handlers::GuiWindowCalls>()));
    // If the window layer had taken over the placeholder itself, destroying it would destroy the
    // window manager too, so it goes only when the two objects differ. The layer number is copied
    // first, while the placeholder still exists.
    if (gui && &gui->gameObject() != &placeholder) {
      gui->gameObject().SetLayer(placeholder.layer());
      engine::Destroy(&placeholder);
    }
  };
  h.OpenWindow = [](const std::string& name, bool cached, std::function<void()> onOpen) {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    if (!gui) return;
    // Must come before the routine starts: WhenOpen gives up on a window that is neither opening
    // nor known, which is how this one could look before the call.
    gui->OpenWindow(name, true, cached);
    // The routine runs on the window manager. With no window manager the hook has already
    // returned, and `onOpen` is dropped uncalled.
    if (onOpen) gui->StartCoroutine(WhenOpen(name, std::move(onOpen)));
  };
  h.CloseWindow = [](const std::string& name, bool unload) {
    WithGui([&](ui::GUIManager& gui) { gui.CloseWindow(name, unload); });
  };
  // Also true while the window is still opening, whereas IsWindowReady is true only once opening
  // has finished. For a window in the middle of loading the two answer true and false.
  h.IsWindowOpen = [](const std::string& name) {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    return gui && (gui->IsWindowOpen(name) || gui->IsWindowOpening(name));
  };
  h.IsWindowReady = [](const std::string& name) {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    return gui && gui->IsWindowOpen(name) && !gui->IsWindowOpening(name);
  };
  h.CallWindowFunction = [](const std::string& name, const std::string& function, std::vector<core::ScriptArg> args) {
    handlers::ScriptArgs out;
    for (const core::ScriptArg& a : args) {
      std::visit(
          [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Numbers arrive as double and go on as whole numbers, cut towards zero: 2.9 becomes 2
            // and -2.9 becomes -2. The other alternatives pass through with their own type.
            if constexpr (std::is_same_v<T, double>)
              out.emplace_back(int64_t(v));
            else
              out.emplace_back(v);
          },
          a);
    }
    handlers::WindowCalls::Instance().CallFound(name, function, out);
  };
  h.CloseAllUI = [] { WithGui([](ui::GUIManager& gui) { gui.CloseAllUI(); }); };
  h.RecordClear = [] { WithGui([](ui::GUIManager& gui) { gui.RecordClear(); }); };
  h.OpenRecord = [](const std::string& self) { WithGui([&](ui::GUIManager& gui) { gui.OpenRecord(self); }); };
  h.ShowMessageBox = [](int32_t style, const std::string& title, const std::string& text,
                        std::function<void(int32_t)> pressed) {
    engine::log::Info("message box: {}", text);
    Summary().lastText = text;
    // The order changes here: the hook takes title before text, the window manager takes text
    // before title. Both are strings, so swapping them would still compile. Without a window
    // manager `pressed` is not called, though the text has been logged and kept.
    WithGui([&](ui::GUIManager& gui) { gui.MessageBox(style, text, title, std::move(pressed)); });
  };
  // The one message box is a component added to the "MessageBoxUI" form once that has opened.
  h.InitMessageBox = [] {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    // Each step of this chain may yield null, for the window manager, the window or its form, and
    // all three cases end in the one warning below.
    ui::GUIManager::WindowPtr w = gui ? gui->FindWindow("MessageBoxUI") : nullptr;
    engine::GameObject* form = w ? w->formObj.Get() : nullptr;
    if (!form) {
      engine::log::Warn("MessageBoxUI opened without a form; no message box");
      return;
    }
    ui::MessageBoxUI* box = form->GetComponent<ui::MessageBoxUI>();
    // An existing component is used again, so calling the hook twice does not put two message
    // boxes on the form; SetInit runs each time.
    if (!box) box = form->AddComponent<ui::MessageBoxUI>();
    box->SetInit();
  };
  h.HideMessageBox = [] {
    // Only makes the object inactive; the window is not closed here.
    if (ui::MessageBoxUI* box = ui::MessageBoxUI::Instance()) box->gameObject().SetActive(false);
  };
  h.ShowFloatingNote = [](const std::string& text) { WithGui([&](ui::GUIManager& gui) { gui.ShowNote(text); }); };
  // 1 is the neutral scale, so sizes multiplied by it stay as they are when there is no window
  // manager. Width and height fall back to 0 instead.
  h.GUIScale = [] { ui::GUIManager* gui = ui::GUIManager::Instance(); return gui ? gui->guiScale : 1.0f; };
  h.GUIWidth = [] { ui::GUIManager* gui = ui::GUIManager::Instance(); return gui ? gui->guiWidth : 0.0f; };
  h.GUIHeight = [] { ui::GUIManager* gui = ui::GUIManager::Instance(); return gui ? gui->guiHeight : 0.0f; };
  h.CatchUIList = [] {
    ui::GUIManager* gui = ui::GUIManager::Instance();
    // A copy, so the caller can go through the names while opening or closing windows changes the
    // original.
    return gui ? std::vector<std::string>(gui->catchUIList.begin(), gui->catchUIList.end())
               : std::vector<std::string>{};
  };
  h.AddRadioButton = [](engine::GameObject& group, engine::GameObject& add) {
    // The group component has to be on the object already, while a missing button component is
    // added below.
    ui::RadioButtonGroup* radios = group.GetComponent<ui::RadioButtonGroup>();
    if (!radios) {
      engine::log::Warn("{} has no radio button group; {} is not added", group.name(), add.name());
      return;
    }
    ui::RadioButton* button = add.GetComponent<ui::RadioButton>();
    if (!button) button = add.AddComponent<ui::RadioButton>();
    radios->Add(button);
  };
  h.CatchPre = [] {
    std::vector<std::string> names;
    WithGui([&](ui::GUIManager& gui) {
      // Only the names are handed out; the count kept with each is left behind.
      for (const auto& [name, count] : gui.catchPre) names.push_back(name);
    });
    return names;
  };
}

void WireHandlers() {
  // Only stores the function. The callbacks are looked up and wrapped when the hook is called, so
  // handlers must have been registered by then to be traced.
  core::GameHooks::Instance().CreateMessageReceive = TraceMessageReceive;
  handlers::GameHooks& h = handlers::GameHooks::Instance();
  h.disconnectServer = [] {
    if (core::GameManager* gm = Manager())
      gm->DisconnectServer();
    else
      net::TcpConnect::Instance().DropConnect();
  };
  h.backToLogin = [] { WithManager([](core::GameManager& gm) { gm.backToLogin(); }); };
  h.setChangeStateNext = [](core::GameStatus next) {
    WithManager([next](core::GameManager& gm) { gm.SetChangeStateNext(next); });
  };
  h.changeState = [](core::GameStatus state) {
    core::GameManager* gm = Manager();
    // False stands both for a missing game manager and for a change that ChangeState itself
    // answers with false.
    return gm && gm->ChangeState(state);
  };
  h.sendSDKEvent = [](const std::string& name) {
    WithManager([&name](core::GameManager& gm) { gm.SendSDKEvent(name); });
  };
  h.sendEnterGame = [](const std::string& type) {
    WithManager([&type](core::GameManager& gm) { gm.SendEnterGame(type); });
  };
  h.changePlayerName = [](const std::string& name) {
    WithManager([&name](core::GameManager& gm) { gm.ChangePlayerName(name); });
  };
  h.versionResponse = [](const std::shared_ptr<protobuf::PBVersionResponse>& reply) {
    if (!reply) return;
    engine::log::Info("version reply: result {}, minimum version {}", reply->result(), reply->minver());
    if (resources::UpdateUI* screen = resources::UpdateUI::Instance())
      screen->VersionResponse(*reply);
    else
      engine::log::Warn("version reply without an update screen");
  };
}

// The tutorial runner's finishing types of the steps windows report.
int32_t GuidFinType(ui::GuidFin fin) {
  // The numbers are part of the contract with CheckNextGuid and are not consecutive: SetValue
  // gives 3, and nothing here gives 1 or 2. The switch has no default, so compilers that check
  // enum switches can point out a new enumerator left unhandled; a value outside the list gives
  // -1.
  switch (fin) {
    case ui::GuidFin::BtnPressOver: return 0;
    case ui::GuidFin::SetValue: return 3;
    case ui::GuidFin::OpenWindow: return 4;
    case ui::GuidFin::CloseWindow: return 5;
    case ui::GuidFin::OpenWindowOver: return 6;
  }
  return -1;
}

// The game facts the windows ask for, answered by the real game manager.
void WireWindowGameFacts() {
  ui::UiServices& s = ui::UiServices::Instance();
  s.isChangeGame = [] { return core::ChangeGameFlag(); };
  s.sdkEvent = [](const std::string& name) { WithManager([&name](core::GameManager& gm) { gm.SendSDKEvent(name); }); };
  s.connectionWorking = [] { return net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING; };
  s.currentStateType = [] {
    core::GameManager* gm = Manager();
    core::GameState* cur = gm ? gm->CurState() : nullptr;
    // -1 covers both no game manager and a game manager without a current state; the other values
    // are the state's enum number.
    return cur ? static_cast<int>(cur->type()) : -1;
  };
  s.changeToHome = [] {
    WithManager([](core::GameManager& gm) {
      // The destination is set before CHANGE is entered, so that it is in place when that state
      // starts; HOME is reached through CHANGE and not directly.
      gm.SetChangeStateNext(core::GameStatus::HOME);
      gm.ChangeState(core::GameStatus::CHANGE);
    });
  };
  s.checkNextGuid = [](ui::GuidFin fin, const std::string& name) {
    // CheckNextGuid is read from the hook table on every call, so it may be installed after this
    // wiring has run.
    core::CallHook(core::GameHooks::Instance().CheckNextGuid, GuidFinType(fin), name, 0);
  };
  // The windows' shared routines run on the game manager, which the window manager's start-up
  // follows.
  core::GameHooks& h = core::GameHooks::Instance();
  // The earlier hook is moved into the lambda before the assignment takes place, so the new hook
  // calls the old one and not itself. It would be empty had WireWindows not run first, hence the
  // test.
  h.CreateGUIManager = [make = std::move(h.CreateGUIManager)](engine::GameObject& placeholder) {
    if (make) make(placeholder);
    if (core::GameManager* gm = Manager()) ui::UiServices::Instance().routineHost = engine::Handle<engine::Component>(gm);
  };
}

// The fight window's script function, while the fight runs.
void FightWindowCall(const char* function, handlers::ScriptArgs args = {}) {
  handlers::WindowCalls::Instance().CallFound("FightUI", function, args);
}

std::shared_ptr<const DataTables::ConfigDungeon> CurrentDungeon(int32_t id) {
  return config::CSVTable<int, DataTables::ConfigDungeon>::Instance().getDataById(id);
}

// The fight states, the director's calls into the windows and the end-fight request's records.
void WireFight() {
  fightview::InstallFightStates();
  fightview::FightRenderer& render = fightview::FightRenderer::Instance();
  // A reference into the renderer, so the assignments below take effect there at once.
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
    // Held by value in the callable, because the window may ask for its arguments after this hook
    // has returned.
    handlers::ScriptArgs args{id, isMine};
    handlers::WindowCalls::Instance().OpenWithCall(window, function, [args] { return std::optional(args); });
  };
  v.openStory = [](int id) { core::CommonFunManager::Instance().OpenStory(id, 0, 0); };
  // The story hooks of the prologue and the dungeon fights (the alternate look has its own rows).
  v.dungeonStories = []() -> std::vector<int> {
    const auto& game = Database::game;
    if (!game) return {};
    const bool look = core::ChangeGameFlag();
    // Stays 0 for fight types other than the two below, and the lookup is then made with 0; when
    // that gives no row, the list is empty.
    int32_t id = 0;
    if (game->CurrentFightTypeEnum == data::FightType::CREATEPLAYER) {
      if (look) return {};
      // Role 1 gives 10000; another role, or no player at all, gives 10001. With the alternate
      // look the prologue has no stories.
      id = game->player && game->player->role == 1 ? 10000 : 10001;
    } else if (game->CurrentFightTypeEnum == data::FightType::NORMAL) {
      // The alternate look's rows lie 1000 above the plain ones: dungeon 25 is looked up as 25, or
      // as 1025 with that look.
      id = game->CurrentFightDungeonID + (look ? 1000 : 0);
    }
    auto row = CurrentDungeon(id);
    return row ? std::vector<int>(row->story.begin(), row->story.end()) : std::vector<int>{};
  };
  v.bossShowId = [](int turn) {
    const auto& game = Database::game;
    auto row = game ? CurrentDungeon(game->CurrentFightDungeonID) : nullptr;
    // Turns count from 1 and the list from 0: turn 1 reads bossModel[0], and with three models
    // turn 4 gives 0. The `turn >= 1` test keeps turn 0 from wrapping round to a huge index.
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

  // From here on the local hides the namespace of the same name, yet `core::` still works, because
  // a name before `::` is looked up only among namespaces and types.
  core::GameHooks& core = core::GameHooks::Instance();
  core.SetFightStateEnd = [] { fightview::FightRenderer::Instance().SetFightStateEnd(); };
  core.SetFightStatePause = [](bool on) { fightview::FightRenderer::Instance().SetFightStatePause(on); };
  core.SetFightShowState = [](bool on) { fightview::FightRenderer::Instance().SetFightShowState(on); };

  fightview::FightStateHooks& st = fightview::FightStateHooks::Instance();
  st.sendEndFight = [](int32_t type, const std::vector<int32_t>& params) {
    net::MessageSend::Instance().SendPBEndFightRequestUseList(type, params);
  };
  st.connected = [] { return net::TcpConnect::Instance().CurNetState() == net::NetState::WORKING; };
  st.openResult = [](const std::string& window, const std::string& function, bool holder) {
    // No function name means there is nothing to call in the script, so the window is simply
    // opened.
    if (function.empty()) {
      handlers::WindowCalls::Instance().OpenWindow(window);
      return;
    }
    handlers::ScriptArgs args;
    // The replay is taken now and not when the window has loaded, so the window shows the result
    // as it stood at this call. If there is no game data, the function is called without
    // arguments.
    if (holder && Database::game) args.emplace_back(handlers::ReplayHolder(Database::game->arenaFightResult));
    handlers::WindowCalls::Instance().OpenWithCall(window, function, [args] { return std::optional(args); });
  };
}

}  // namespace

RoadSummary& Summary() {
  // Made on first use and shared by every writer. The writers take no lock, so they have to run on
  // the same thread.
  static RoadSummary summary;
  return summary;
}

void WireGame() {
  // Clears the counts of an earlier run in the same process before anything can write new ones.
  Summary() = RoadSummary{};
  WireSenders();
  // Has to come before WireWindowGameFacts, which wraps the CreateGUIManager hook set here. The
  // other way round, this assignment would replace the wrapper and routineHost would not be set.
  WireWindows();
  WireHandlers();
  WireWindowGameFacts();
  WireFight();
  core::GameHooks::Instance().CreateLuaBridge = [] {
    // Scripts come through the resource paths, so a patched script is read from the update
    // folder in place of the package's (a listed one missing there is found by the state's own
    // search of the package).
    ui::LuaPlusLoader::SetResolver([](const std::string& rel) -> std::optional<std::string> {
      // The folder part keeps its slash: "ui/main.lua" gives "ui/", and a name without a slash
      // gives an empty folder.
      const size_t slash = rel.rfind('/');
      const std::string dir = slash == std::string::npos ? std::string() : rel.substr(0, slash + 1);
      auto data = resources::AsyncLoader::LoadData(resources::BareName(rel), dir, "")->SyncLoad();
      if (!data) return std::nullopt;
      return *data;
    });
    // Called for its effect of bringing up the Lua manager. The resolver is set first, so that
    // scripts loaded during that start-up already go through it.
    ui::LuaPlusManager::Instance();
  };
  core::GameHooks::Instance().AwakeScriptObject = [](engine::GameObject& obj) {
    ui::LuaPlusBehaviour* behaviour = obj.GetComponent<ui::LuaPlusBehaviour>();
    if (behaviour) behaviour->OnAwake();
    // Tells the caller whether the object had a script behaviour to wake.
    return behaviour != nullptr;
  };
}

void StartDungeonFight(int32_t chapter, int32_t dungeon) {
  ui::LuaPlusManager& lua = ui::LuaPlusManager::Instance();
  script::Table param = lua.CreateTable();
  // Keys 1 and 2 make this the sequence a script would write as {chapter, dungeon}: chapter 2,
  // dungeon 5 is sent as {2, 5}. The order matters, as the values carry no names.
  param.Set(1, chapter);
  param.Set(2, dungeon);
  net::MessageSend::Instance().SendPBStartFightRequest(int32_t(data::FightType::NORMAL), param);
}

std::string StateName(int index) {
  // The order must match both the game manager's list of states and core::GameStatus, since
  // WatchState uses one index for all three. Index 7 gives "HOME", 13 gives "state 13". Raise the
  // array size along with the list: a size larger than the list would leave null names.
  static constexpr std::array<const char*, 13> kNames{"SPLASH", "PRELOAD", "UPDATE", "LOADING", "LOGIN",
                                                      "Open",   "CHANGE",  "HOME",   "BATTLE",  "ARENA",
                                                      "OPERA",  "SPECIALUI", "MANOR"};
  if (index < 0 || index >= int(kNames.size())) return "state " + std::to_string(index);
  return kNames[size_t(index)];
}

std::string AttackTypeName(int type) {
  // Indexed by the attack type's number: 3 gives "NearJumpAtk", 7 gives "type 7".
  static constexpr std::array<const char*, 7> kNames{"NearAtk",     "FarAtk",  "FazhenAtk",  "NearJumpAtk",
                                                     "BackAtk",     "JewelAtk", "SkillZhenfa"};
  if (type < 0 || type >= int(kNames.size())) return "type " + std::to_string(type);
  return kNames[size_t(type)];
}

void StateReporter::Update() {
  // The frame after the road's last state came: what its first frame opened and showed is in.
  if (reached) engine::Engine::Current().Quit();
  WatchState();
  WatchUpdateScreen();
  // Runs before WatchFight, which reads the set of open windows refreshed here to notice the
  // result window in the same frame.
  WatchWindows();
  WatchNotes();
  WatchFight();
  WatchShows();
}

void StateReporter::WatchFight() {
  const auto& waves = fightview::FightRenderer::Instance().sendRecordTurn;
  size_t total = 0, reported = 0;
  // A wave may be null and then counts as no rounds.
  for (const auto& w : waves) total += w ? w->rounds.size() : 0;
  for (size_t n : roundsShown_) reported += n;
  // A new fight's set-up empties the records.
  if (total < reported || waves.size() < roundsShown_.size()) {
    // Example: 3 and 2 rounds were reported, and the renderer now holds one wave with 1 round. 1
    // is less than 5, so this is a new fight and its rounds are reported from the first.
    // fightRounds is not cleared, so it runs on over all fights of the run.
    roundsShown_.clear();
    resultSeen_ = false;
  }
  // Waves that have joined start at 0 reported rounds, while the counts of the earlier ones stay.
  roundsShown_.resize(waves.size(), 0);
  RoadSummary& summary = Summary();
  for (size_t w = 0; w < waves.size(); ++w) {
    if (!waves[w]) continue;
    // Starts at the first round not yet reported, which relies on rounds being added only at the
    // end of a wave.
    for (size_t r = roundsShown_[w]; r < waves[w]->rounds.size(); ++r) {
      const auto& round = waves[w]->rounds[r];
      int hits = 0, misses = 0, down = 0;
      int64_t damage = 0;
      // Gives a null round an empty list to loop over without copying the real one; such a round
      // is still counted and logged with 0 events.
      static const fight::RecordRound::Events kNone;
      for (const auto& a : round ? round->attacks : kNone) {
        // Types 3 and 7 count as hits and 8 as a miss; other events show only in the total.
        // Example: type 3 with delta -120 and last 80, type 7 with delta -50 and last 0, and one
        // type 8 give 2 hits, 170 damage, 1 missed and 1 down.
        if (a.type == 3 || a.type == 7) {
          ++hits;
          damage += a.delta < 0 ? -a.delta : a.delta;
          if (a.last <= 0) ++down;
        } else if (a.type == 8) {
          ++misses;
        }
      }
      ++summary.fightRounds;
      engine::log::Info("fight: wave {} round {}: {} events, {} hits for {} damage, {} missed, {} down", w + 1, r + 1,
                        round ? round->attacks.size() : 0, hits, damage, misses, down);
    }
    roundsShown_[w] = waves[w]->rounds.size();
  }
  const bool result = open_.count("FightResultUI") > 0;
  // Reported only in the frame the result window appears, not in each frame it stays open. A
  // winState of 1 is "won" and anything else "lost".
  if (result && !resultSeen_ && Database::game) {
    summary.fightResult = Database::game->fightInfo->winState == 1 ? "won" : "lost";
    engine::log::Info("fight: {} after {} rounds", summary.fightResult, summary.fightRounds);
  }
  resultSeen_ = result;
}

void StateReporter::WatchShows() {
  const fightview::ShowAnim& show = fightview::FightRenderer::Instance().showAnim;
  // A show that ended at once for want of its row never took up a pattern: it is not counted.
  const bool running = !show.over && show.configAtkTypeModel &&
                       show.configAtkTypeModel->atkModel == int(show.curRoleAtkType);
  if (!running) {
    // Forgetting the type between shows makes the next one count as new, even if the same position
    // repeats the same skill.
    showType_ = -1;
    return;
  }
  const int type = int(show.curRoleAtkType);
  // Type, skill and actor together tell one show from the next; while all three are unchanged it
  // is the show already logged.
  if (type == showType_ && show.skillId == showSkill_ && show.showActor == showActor_) return;
  showType_ = type;
  showSkill_ = show.skillId;
  showActor_ = show.showActor;
  Summary().attackTypesShown.insert(type);
  engine::log::Info("fight: attack show {} of skill {} by position {}", AttackTypeName(type), show.skillId,
                    show.showActor ? show.showActor->TmpID : -1);
}

void StateReporter::WatchState() {
  core::GameManager* gm = Manager();
  core::GameState* cur = gm ? gm->CurState() : nullptr;
  // States are compared by address, so going back to an earlier state is reported again, as long
  // as another one was seen in between.
  if (cur == last_) return;
  last_ = cur;
  if (cur == nullptr) return;
  int index = -1;
  // The position in the list is the state's number. A state that is not in the list keeps -1 and
  // is logged as "state -1".
  for (size_t i = 0; i < gm->States().size(); ++i)
    if (gm->States()[i].get() == cur) index = int(i);
  RoadSummary& summary = Summary();
  summary.lastState = StateName(index);
  engine::log::Info("state {}", summary.lastState);
  const engine::Time& time = engine::Time::Current();
  // Only the first arrival is timed; later returns to HOME leave the figures alone.
  if (index == static_cast<int>(core::GameStatus::HOME) && summary.framesToHome < 0) {
    summary.framesToHome = time.frameCount();
    summary.secondsToHome = time.realtimeSinceStartup();
  }
  // Steps count only in their order, at most one per change of state. With a road of HOME then
  // BATTLE, passing LOGIN changes nothing, HOME makes passed_ 1, and BATTLE makes it 2, which is
  // the end of the road.
  if (passed_ < road_.size() && index == static_cast<int>(road_[passed_])) ++passed_;
  if (passed_ == road_.size()) reached = true;
}

void StateReporter::WatchWindows() {
  // Built afresh each frame. A window found in both lists counts once, and without a window
  // manager the set stays empty, so everything open before is logged as closed.
  std::set<std::string> open;
  WithGui([&](ui::GUIManager& gui) {
    for (const auto* list : {&gui.saveList, &gui.cachedWnds})
      for (const auto& [name, window] : *list)
        if (gui.IsWindowOpen(name)) open.insert(name);
  });
  for (const std::string& name : open_)
    if (!open.count(name)) engine::log::Info("window {} closed", name);
  for (const std::string& name : open)
    if (!open_.count(name)) engine::log::Info("window {} opened", name);
  // Replaced only after both comparisons, which need the previous frame's set. A window that opens
  // and closes between two frames leaves no line.
  open_ = std::move(open);
}

void StateReporter::WatchNotes() {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  ui::FloatingManager* floating = gui ? gui->floatingManager.Get() : nullptr;
  // Done before the early return, so handles of notes already gone are dropped even when there is
  // no floating manager. What remains is the list of living notes already reported.
  std::erase_if(notes_, [](const engine::Handle<ui::FloatingInfo>& h) { return h.Get() == nullptr; });
  if (!floating) return;
  // The list holds the newest first; they are reported oldest first.
  for (auto it = floating->infoList.rbegin(); it != floating->infoList.rend(); ++it) {
    ui::FloatingInfo* note = it->Get();
    if (!note) continue;
    // Notes are told apart by object and not by text, so two notes with the same words are both
    // logged.
    if (std::any_of(notes_.begin(), notes_.end(), [note](const auto& h) { return h.Get() == note; })) continue;
    notes_.emplace_back(note);
    const toolkit::Label* label = note->Label();
    const std::string text = label ? label->text : std::string();
    Summary().lastText = text;
    engine::log::Info("note: {}", text);
  }
}

void StateReporter::WatchUpdateScreen() {
  resources::UpdateUI* screen = resources::UpdateUI::Instance();
  if (!screen) return;
  RoadSummary& summary = Summary();
  // Taken once, from the first list that is not empty. Without the flag the files would be added
  // to the summary again every frame.
  if (!screen->DownloadResList.empty() && !listSeen_) {
    listSeen_ = true;
    for (const auto& info : screen->DownloadResList) summary.patchFiles.push_back(info.resSaveDst);
    engine::log::Info("patch: {} files to download", summary.patchFiles.size());
    for (const auto& info : screen->DownloadResList)
      engine::log::Info("patch:   version {} {}", info.ver, info.resSaveDst);
  }
  if (screen->updateLab != updateLab_) {
    updateLab_ = screen->updateLab;
    if (!updateLab_.empty()) engine::log::Info("update: {}", updateLab_);
    // Reaching the text that Text(3) returns is what marks the patch as applied. The flag stays
    // set when the label changes afterwards.
    if (updateLab_ == screen->Text(3)) summary.patchDone = true;
  }
  if (screen->progressLab != progress_) {
    progress_ = screen->progressLab;
    engine::log::Debug("update: {}", progress_);
  }
  engine::GameObject* fail = screen->failObj.Get();
  // A hidden failure box counts as empty text, so the same message is logged again if the box is
  // hidden and then shown once more.
  const std::string failText = fail && fail->activeInHierarchy() ? screen->failTipsLab : std::string();
  if (failText != failText_) {
    failText_ = failText;
    if (!failText_.empty()) {
      summary.lastText = failText_;
      engine::log::Warn("update screen: {}", failText_);
    }
  }
}

std::vector<std::string> SummaryLines(const RoadSummary& s, int64_t frames, double seconds, bool completed) {
  std::vector<std::string> lines;
  lines.push_back(s.framesToHome < 0 ? std::string("time to HOME: not reached")
                                     : fmt::format("time to HOME: {:.2f} s (frame {})", s.secondsToHome,
                                                   s.framesToHome));
  // Read from the current engine's preferences, so the engine must still exist when the summary is
  // made.
  const int version = engine::Preferences::Current().GetInt("Version");
  if (s.patchFiles.empty())
    lines.push_back(fmt::format("patch: nothing to download (stored version {})", version));
  else
    lines.push_back(fmt::format("patch: {} files {} (stored version {})", s.patchFiles.size(),
                                s.patchDone ? "applied" : "not applied", version));
  lines.push_back(fmt::format("requests sent: {}, replies received: {}", s.requestsSent, s.repliesReceived));
  // The word "none" doubles as the mark for no result: a fight left before its result window still
  // gives this line, even if rounds were counted.
  if (s.fightResult == "none") {
    lines.push_back("fight: none");
  } else {
    std::string types;
    // A space goes before each name but the first: types 0 and 3 give "NearAtk NearJumpAtk".
    for (int t : s.attackTypesShown) types += (types.empty() ? "" : " ") + AttackTypeName(t);
    lines.push_back(fmt::format("fight: {}, {} rounds, attack types shown: {}", s.fightResult, s.fightRounds,
                                types.empty() ? "none" : types));
  }
  lines.push_back(fmt::format("frames: {} in {:.2f} s", frames, seconds));
  // An unfinished run also tells where it stood, with "start-up" for a run that ended before any
  // state was seen.
  if (!completed) {
    lines.push_back(fmt::format("stopped in {} before the road was done; last request {}, last reply {}",
                                s.lastState.empty() ? "start-up" : s.lastState,
                                s.lastSent.empty() ? "none" : s.lastSent,
                                s.lastReceived.empty() ? "none" : s.lastReceived));
    if (!s.lastText.empty()) lines.push_back("last text shown: " + s.lastText);
  }
  return lines;
}

}  // namespace client
