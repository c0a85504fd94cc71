#include "client/state_reporter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "fight/view/fight_renderer.h"
#include "resources/update_ui.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/floating.h"
#include "ui/gui_manager.h"
#include "ui/lua/lua_plus_manager.h"

namespace client {
namespace {

template <class F>
void WithGui(F&& f) {
  if (ui::GUIManager* gui = ui::GUIManager::Instance()) f(*gui);
}

// The object at `path` below the window manager's object, when it is shown.
engine::GameObject* ShownWindowObject(const std::string& path) {
  ui::GUIManager* windows = ui::GUIManager::Instance();
  engine::Transform* t = windows ? windows->gameObject().transform().Find(path) : nullptr;
  return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

// Where the UI camera shows the object at `path` below the window manager's object, when it is
// shown and a UI camera takes touches.
std::optional<glm::vec2> ShownOnScreen(const std::string& path) {
  engine::GameObject* at = ShownWindowObject(path);
  toolkit::TouchCamera* touches = toolkit::TouchCamera::Current();
  if (at == nullptr || touches == nullptr) return std::nullopt;
  return touches->WorldToScreen(at->transform().position());
}

// The screen point (pixels) where `camera` shows `target`'s collider centre (or its position);
// none when it lies outside the view.
std::optional<glm::vec2> SeenAt(const engine::Camera& camera, const engine::GameObject& target) {
  const engine::BoxCollider* box = target.GetComponent<engine::BoxCollider>();
  const glm::vec3 at = box ? target.transform().TransformPoint(box->center) : target.transform().position();
  const glm::vec3 view = camera.WorldToViewportPoint(at);
  if (view.z <= 0 || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1) return std::nullopt;
  const engine::Application& app = engine::Application::Current();
  return glm::vec2(view.x * float(app.screenWidth()), view.y * float(app.screenHeight()));
}

}  // namespace

RoadSummary& Summary() {
  static RoadSummary summary;
  return summary;
}

bool RoadSummary::StepsOk() const {
  return stepsFinished && std::all_of(steps.begin(), steps.end(), [](const RoadStep& s) { return s.ok; });
}

RoadOptions& Options() {
  static RoadOptions options;
  return options;
}

void InstallRoadScript() {
  static const bool installed = [] {
    ui::LuaPlusManager::AddExtension([](ui::LuaPlusManager& lua) {
      lua.RegisterGlobal("RoadName", [] { return Options().road; });
      lua.RegisterGlobal("RoadAccount", [] { return Options().account; });
      // From the environment, never the command line, where every process list shows it.
      lua.RegisterGlobal("RoadPassword", [] {
        const char* password = std::getenv("RPG_ACCOUNT_PASSWORD");
        return std::string(password ? password : "");
      });
      lua.RegisterGlobal("RoadBegin", [](std::string name) {
        engine::log::Info("road: {} begins", name);
        Summary().stepAt = std::move(name);
      });
      lua.RegisterGlobal("RoadStep", [](std::string name, std::string result, bool ok) {
        engine::log::Info("road: {}: {}{}", name, result, ok ? "" : " (not done)");
        RoadSummary& s = Summary();
        if (s.stepAt == name) s.stepAt.clear();
        s.steps.push_back(RoadStep{std::move(name), std::move(result), ok});
      });
      // A finger on the screen, through the UI camera's touch handling: gestures play one step a
      // frame (a tap takes two frames, a drag one more per move), so their effects show a few
      // frames later; "RoadFingerIdle()" tells when the queued ones have played.
      // "RoadTap(path)" taps where the shown object at `path` below the window manager's object
      // is, and gives the name of the object that will take it (whatever collider is on top there),
      // or "" when it is not shown or nothing is there; "RoadPress(path)" is the same tap, false
      // when the object is not shown; "RoadDrag(path, dx, dy)" draws the finger from there by
      // (dx, dy) pixels in two moves. "RoadTapScreen(x, y)" and "RoadDragScreen(x, y, dx, dy,
      // moves)" start at a screen point (pixels, (0, 0) bottom left); "RoadScreenPoint(camera,
      // object)" is where a camera shows an object (its collider's centre), a Vector2, or nil when
      // out of view.
      lua.RegisterGlobal("RoadTap", [](std::string path) -> std::string {
        engine::GameObject* hit = nullptr;
        if (auto at = ShownOnScreen(path)) {
          hit = toolkit::TouchCamera::Current()->HitAt(*at);
          toolkit::Finger::Instance().Tap(*at);
        }
        return hit ? hit->name() : "";
      });
      lua.RegisterGlobal("RoadPress", [](std::string path) {
        auto at = ShownOnScreen(path);
        if (at) toolkit::Finger::Instance().Tap(*at);
        return at.has_value();
      });
      lua.RegisterGlobal("RoadDrag", [](std::string path, float dx, float dy) {
        auto at = ShownOnScreen(path);
        if (at) toolkit::Finger::Instance().Drag(*at, {dx, dy});
        return at.has_value();
      });
      lua.RegisterGlobal("RoadTapScreen", [](float x, float y) { toolkit::Finger::Instance().Tap({x, y}); });
      lua.RegisterGlobal("RoadDragScreen", [](float x, float y, float dx, float dy, int moves) {
        toolkit::Finger::Instance().Drag({x, y}, {dx, dy}, moves);
      });
      lua.RegisterGlobal("RoadFingerIdle", [] { return toolkit::Finger::Instance().idle(); });
      lua.RegisterGlobal("RoadScreenPoint", [](engine::Camera* camera, engine::GameObject* target) {
        return camera && target ? SeenAt(*camera, *target) : std::nullopt;
      });
      lua.RegisterGlobal("RoadShown", [](std::string path) { return ShownWindowObject(path) != nullptr; });
      lua.RegisterGlobal("RoadFinished", [] {
        engine::log::Info("road: over");
        Summary().stepsFinished = true;
      });
    });
    return true;
  }();
  (void)installed;
}

std::string AttackTypeName(int type) {
  static constexpr std::array<const char*, 7> kNames{"NearAtk",     "FarAtk",  "FazhenAtk",  "NearJumpAtk",
                                                     "BackAtk",     "JewelAtk", "SkillZhenfa"};
  if (type < 0 || type >= int(kNames.size())) return "type " + std::to_string(type);
  return kNames[size_t(type)];
}

void StateReporter::Update() {
  // The frame after the road's last state came: what its first frame opened and showed is in.
  if (reached) engine::Engine::Current().Quit();
  WatchState();
  if (passed_ == road_.size() && (!awaitSteps_ || Summary().stepsFinished)) reached = true;
  WatchUpdateScreen();
  WatchWindows();
  WatchNotes();
  WatchFight();
  WatchShows();
}

void StateReporter::WatchFight() {
  // The rounds the director began since the last look, each shown once; a replay's record also
  // holds the recorded rounds it was given, so the record alone would count those twice.
  const fightview::FightRenderer& director = fightview::FightRenderer::Instance();
  RoadSummary& summary = Summary();
  const auto& entry = director.curSendRecordTurn;
  static const std::vector<std::shared_ptr<fight::RecordRound>> kNoRounds;
  const auto& rounds = entry ? entry->rounds : kNoRounds;
  for (; roundsSeen_ < director.roundsBegun; ++roundsSeen_) {
    if (entry.get() != waveEntry_ || director.turn != wave_) {
      waveEntry_ = entry.get();
      wave_ = director.turn;
      waveRounds_ = 0;
    }
    // The newest rounds of the wave's record are the ones begun last.
    const int64_t fromBack = director.roundsBegun - roundsSeen_;
    std::shared_ptr<fight::RecordRound> round;
    if (fromBack <= int64_t(rounds.size())) round = rounds[rounds.size() - size_t(fromBack)];
    int hits = 0, misses = 0, down = 0;
    int64_t damage = 0;
    static const fight::RecordRound::Events kNone;
    for (const auto& a : round ? round->attacks : kNone) {
      if (a.type == 3 || a.type == 7) {
        ++hits;
        damage += a.delta < 0 ? -a.delta : a.delta;
        if (a.last <= 0) ++down;
      } else if (a.type == 8) {
        ++misses;
      }
    }
    ++summary.fightRounds;
    ++waveRounds_;
    engine::log::Info("fight: wave {} round {}: {} events, {} hits for {} damage, {} missed, {} down", wave_,
                      waveRounds_, round ? round->attacks.size() : 0, hits, damage, misses, down);
  }
  const bool result = open_.count("FightResultUI") > 0;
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
    showType_ = -1;
    return;
  }
  const int type = int(show.curRoleAtkType);
  if (type == showType_ && show.skillId == showSkill_ && show.showActor == showActor_) return;
  showType_ = type;
  showSkill_ = show.skillId;
  showActor_ = show.showActor;
  Summary().attackTypesShown.insert(type);
  engine::log::Info("fight: attack show {} of skill {} by position {}", AttackTypeName(type), show.skillId,
                    show.showActor ? show.showActor->TmpID : -1);
}

void StateReporter::WatchState() {
  core::GameManager* gm = core::GameManager::Instance();
  core::GameState* cur = gm ? gm->CurState() : nullptr;
  if (cur == last_) return;
  last_ = cur;
  if (cur == nullptr) return;
  int index = -1;
  for (size_t i = 0; i < gm->States().size(); ++i)
    if (gm->States()[i].get() == cur) index = int(i);
  RoadSummary& summary = Summary();
  summary.lastState = core::StateName(index);
  engine::log::Info("state {}", summary.lastState);
  const engine::Time& time = engine::Time::Current();
  if (index == static_cast<int>(core::GameStatus::HOME) && summary.framesToHome < 0) {
    summary.framesToHome = time.frameCount();
    summary.secondsToHome = time.realtimeSinceStartup();
  }
  if (passed_ < road_.size() && index == static_cast<int>(road_[passed_])) ++passed_;
}

void StateReporter::WatchWindows() {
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
  open_ = std::move(open);
}

void StateReporter::WatchNotes() {
  ui::GUIManager* gui = ui::GUIManager::Instance();
  ui::FloatingManager* floating = gui ? gui->floatingManager.Get() : nullptr;
  std::erase_if(notes_, [](const engine::Handle<ui::FloatingInfo>& h) { return h.Get() == nullptr; });
  if (!floating) return;
  // The list holds the newest first; they are reported oldest first.
  for (auto it = floating->infoList.rbegin(); it != floating->infoList.rend(); ++it) {
    ui::FloatingInfo* note = it->Get();
    if (!note) continue;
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
    if (updateLab_ == screen->Text(3)) summary.patchDone = true;
  }
  if (screen->progressLab != progress_) {
    progress_ = screen->progressLab;
    engine::log::Debug("update: {}", progress_);
  }
  engine::GameObject* fail = screen->failObj.Get();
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
  const int version = engine::Preferences::Current().GetInt("Version");
  if (s.patchFiles.empty())
    lines.push_back(fmt::format("patch: nothing to download (stored version {})", version));
  else
    lines.push_back(fmt::format("patch: {} files {} (stored version {})", s.patchFiles.size(),
                                s.patchDone ? "applied" : "not applied", version));
  lines.push_back(fmt::format("requests sent: {}, replies received: {}", s.requestsSent, s.repliesReceived));
  if (s.fightResult == "none") {
    lines.push_back("fight: none");
  } else {
    std::string types;
    for (int t : s.attackTypesShown) types += (types.empty() ? "" : " ") + AttackTypeName(t);
    lines.push_back(fmt::format("fight: {}, {} rounds, attack types shown: {}", s.fightResult, s.fightRounds,
                                types.empty() ? "none" : types));
  }
  if (!s.steps.empty() || !s.stepAt.empty()) {
    std::string steps;
    for (const RoadStep& step : s.steps)
      steps += fmt::format("{}{}: {}{}", steps.empty() ? "" : "; ", step.name, step.result, step.ok ? "" : " (not done)");
    if (!s.stepAt.empty()) steps += fmt::format("{}{}: under way", steps.empty() ? "" : "; ", s.stepAt);
    lines.push_back("steps: " + steps);
  }
  lines.push_back(fmt::format("frames: {} in {:.2f} s", frames, seconds));
  if (!completed) {
    if (!s.stepAt.empty()) lines.push_back("stopped at step " + s.stepAt);
    lines.push_back(fmt::format("stopped in {} before the road was done; last request {}, last reply {}",
                                s.lastState.empty() ? "start-up" : s.lastState,
                                s.lastSent.empty() ? "none" : s.lastSent,
                                s.lastReceived.empty() ? "none" : s.lastReceived));
    if (!s.lastText.empty()) lines.push_back("last text shown: " + s.lastText);
  }
  return lines;
}

}  // namespace client
