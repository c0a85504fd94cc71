/*
 * Runs tutorial guides from table rows, one row per step, and builds the overlay that points at
 * the control to use. SetCheckGuid loads the rows of the saved guide, CheckGuidStart tests the
 * first row's conditions, and RunGuide shows the row at step; CheckNextGuid moves on when the
 * awaited action is reported. These share addList, mNowGuidInfo, step and bStart, and after a step
 * is shown mNowGuidInfo is that row while step already indexes the next. GuidPre lays out the
 * overlay from its row and reports elapsed waiting time or a click on skip. InstallGuide makes all
 * this reachable through ports, a built-in template and script globals.
 */
#include "world/guid_manager.h"

#include <optional>

#include "config/csv_table.h"
#include "core/common_fun_manager.h"
#include "core/current_game.h"
#include "core/game_manager.h"
#include "core/look.h"
#include "core/record_text.h"
#include "core/subsystem_ports.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/tutorial_port.h"
#include "data/window_port.h"
#include "effects/activation_scripts.h"
#include "engine/builtin_resources.h"
#include "engine/object_template.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "net/senders/message_send.h"
#include "resources/change_texture.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/controls/images.h"
#include "ui/controls/touch_buttons.h"
#include "ui/gui_control.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_manager.h"

namespace world {
namespace {

constexpr int kOverlayDepth = 450;
constexpr int kOverlaySorting = 30;
constexpr int kUILayer = 8;

net::MessageSend& Send() { return net::MessageSend::Instance(); }
core::CommonFunManager& Hub() { return core::CommonFunManager::Instance(); }

bool InHome() {
  core::GameManager* gm = core::GameManager::Instance();
  return gm && gm->CurStateIs(core::GameStatus::HOME);
}

engine::GameObject* WindowRoot() {
  ui::GUIManager* m = ui::GUIManager::Instance();
  return m ? &m->gameObject() : nullptr;
}

// "x,y" as a local position; missing or malformed parts read 0.
glm::vec3 PositionOf(std::string_view text) {
  const size_t comma = text.find(',');
  const auto read = [](std::string_view part) {
    float v = 0;
    return core::ParseFloat(part, v) ? v : 0.0f;
  };
  // Without a comma, substr(0, npos) is the whole text, so "120" gives (120, 0, 0). The npos test
  // is needed because npos + 1 wraps to 0, which would read x again as y.
  return {read(text.substr(0, comma)), comma == std::string_view::npos ? 0.0f : read(text.substr(comma + 1)), 0.0f};
}

// An empty result keeps text that is no number apart from a real 0.
std::optional<int32_t> IntOf(std::string_view s) {
  int32_t v = 0;
  if (!core::ParseInt32(s, v)) return std::nullopt;
  return v;
}

void Follow(engine::GameObject& follower, engine::GameObject& target) {
  follower.AddComponent<effects::SetObjPos>()->obj = engine::ObjectRef(&target);
}

void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

void Place(const engine::Handle<engine::GameObject>& h, const glm::vec3& local) {
  if (engine::GameObject* g = h.Get()) g->transform().SetLocalPosition(local);
}

}  // namespace

GuidManager& GuidManager::Instance() { return engine::SingleInstance<GuidManager>::Get(); }

int32_t GuidManager::SavedGuide() const {
  const auto game = core::CurrentGame();
  return game && game->player ? game->player->guide : 0;
}

// Clearing comes first, so when the saved guide has no rows the list is empty and the current row
// null, and CheckGuidStart then does nothing. In that case step and bStart keep their values.
void GuidManager::SetCheckGuid() {
  addList.clear();
  mNowGuidInfo = nullptr;
  if (auto rows = data::DataManager::GetGuidInfoList(SavedGuide()); rows && !rows->empty()) {
    addList.assign(rows->begin(), rows->end());
    step = 0;
    mNowGuidInfo = addList.front();
    bStart = false;
  }
}

void GuidManager::CheckGuidStart(int32_t ex) { CheckGuidStartFrom(ex, 0); }

void GuidManager::CheckGuidStartFrom(int32_t ex, int depth) {
  const GuidRow row = mNowGuidInfo;
  // A running guide is never started again from here, and rows with a group below 1 don't start at
  // all.
  if (!row || row->group < 1 || bStart) return;
  const auto game = core::CurrentGame();
  if (!game || !game->player) return;
  if (game->player->level < row->level || !game->CheckDunOver(row->dungeon) ||
      !game->CheckTask(row->task, row->taskstate))
    return;
  if (Hub().CheckGuidState(row->group)) {
    for (const GuidRow& r : addList) {
      if (r->nextid < 1) continue;
      // Achieved guides are skipped one after another; a chain that comes back on itself stops.
      if (depth > 64) {
        engine::log::Error("guide {}: achieved guides form a loop", row->group);
        return;
      }
      Send().SendPlayerGuide(r->nextid);
      // This clears addList, which the loop is walking and r refers into, so the function has to
      // return after the recursive call and not go on looping. The reload goes by the saved guide;
      // while that stays the same, the same rows come back and only the depth limit ends the
      // recursion.
      SetCheckGuid();
      CheckGuidStartFrom(ex, depth + 1);
      return;
    }
  } else if (row->nextid > 0) {
    // The next id is sent as the guide starts, before its first step is shown, and not only when
    // it ends.
    Send().SendPlayerGuide(row->nextid);
  }
  StartGuide();
}

// CheckStart has to run between the reset of step and RunGuide, since it may move step forward or
// open the window that the first target lives in.
void GuidManager::StartGuide() {
  bStart = true;
  step = 0;
  CheckStart();
  RunGuide();
}

void GuidManager::CheckStart() {
  const GuidRow row = mNowGuidInfo;
  if (!row) return;
  const std::string window(row->defultWindow.view());
  if (!window.empty() && data::Windows().IsWindowOpen(window)) {
    SendOver();
    // moveto counts rows from 1: a moveto of 4 gives step 3. Without one, only the first row is
    // passed over, as its window is already open.
    step = row->moveto > 0 ? row->moveto - 1 : 1;
    return;
  }
  if (InHome() && row->targetPath.view() != "Wait") {
    data::Windows().RecordClear();
    data::Windows().CloseAllUI();
    if (const auto game = core::CurrentGame()) {
      game->IsMainEvent = false;
      game->ChallengeIndex = 0;
    }
    data::Windows().OpenWindow("MainBtnUI", false, {});
  }
}

void GuidManager::RunGuide(int depth) {
  if (core::ChangeGameFlag()) return;
  // This is still the row from before the call: the step just finished, or the guide's first row
  // at the start. The collected info and the fight state go by it, not by the row about to be
  // shown.
  const GuidRow entry = mNowGuidInfo;
  if (entry && Hub().CheckGameState(1)) Send().SendCollectInfo(4, entry->id, "");
  Hub().ChangeFightState(entry && (entry->ex == 1 || entry->ex == 2) ? 1 : 0);
  // With three rows, showing the last one leaves step at 3, so the next call lands here. The test
  // for a negative step must come before the cast, which would make it a huge index. SendOver
  // needs the last row and so precedes GuidOver, which reloads the list.
  if (step < 0 || size_t(step) >= addList.size()) {
    Hub().ChangeFightState(0);
    SendOver();
    GuidOver();
    return;
  }
  DestroyOverlay();
  mNowGuidInfo = addList[size_t(step)];
  const DataTables::ConfigGuidInfo& row = *mNowGuidInfo;
  const std::string_view path = row.targetPath.view();
  if (path == "OpenGuidePanel") {
    // The ids are copied into a string of their own because the window's callback may run after
    // this function has returned.
    const std::string ids(row.value2.view());
    data::Windows().OpenWindow("OpenGuidePanelUI", false, [ids] {
      std::vector<std::shared_ptr<const DataTables::ConfigOpenGuidePanel>> rows;
      std::string_view rest = ids;
      // For "3,7" the first pass reads 3 and leaves "7"; the second finds no comma, reads 7 and
      // stops. Parts that are no number and ids without a row are left out.
      while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (auto id = IntOf(rest.substr(0, comma)))
          if (auto r = config::RowById<DataTables::ConfigOpenGuidePanel>(*id)) rows.push_back(r);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
      ui::GUIManager* gui = ui::GUIManager::Instance();
      auto wnd = gui ? gui->FindWindow("OpenGuidePanelUI") : nullptr;
      ui::LuaPlusBehaviour* lua = wnd ? wnd->GetLua() : nullptr;
      if (lua == nullptr || !lua->LuaObject().Valid()) return;
      // A script error is logged here so that it doesn't escape into the code that opened the
      // window.
      try {
        lua->GetFunction("SetShowInfo").Call(ui::LuaPlusManager::Instance().ToTable(rows));
      } catch (const script::ScriptError& e) {
        engine::log::Error("OpenGuidePanelUI.SetShowInfo failed: {}", e.what());
      }
    });
  } else if (row.storyid > 0) {
    if (data::Windows().IsWindowOpen("MainBtnUI")) {
      // The main window is told about the story before CloseAllUI, while it can still be found
      // open.
      data::Windows().CallFound("MainBtnUI", "SetOpenStory", {true});
      data::Windows().CloseAllUI();
      Hub().OpenStory(row.storyid, 0, 1);
    } else {
      Hub().OpenStory(row.storyid, 0, 0);
    }
  } else if (path != "Wait" && !BuildOverlay(row)) {
    // A step that cannot be shown never blocks the game: on to its jump, or the guide ends.
    if (row.moveto != 0 && depth < int(addList.size())) {
      step = row.moveto - 1;
      RunGuide(depth + 1);
    } else {
      SendOver();
      GuidOver();
    }
    // After a jump the nested RunGuide has already dealt with step, so returning here avoids
    // advancing it a second time.
    Hub().ChangeFightState(0);
    return;
  }
  ++step;
}

// Each false return comes before anything is created, so a failed step leaves no partial overlay
// behind. RunGuide has already removed the previous one and set mNowGuidInfo to this row.
bool GuidManager::BuildOverlay(const DataTables::ConfigGuidInfo& row) {
  engine::GameObject* windows = WindowRoot();
  if (windows == nullptr) return false;
  engine::GameObject* target = nullptr;
  engine::GameObject* copy = nullptr;
  // Steps with must 2 or 3 use a frame placed by value2 and need no target, so copy stays null for
  // them and the later blocks that use it are skipped.
  if (row.must != 2 && row.must != 3) {
    const std::string_view path = row.targetPath.view();
    if (engine::Transform* t = path.empty() ? nullptr : windows->transform().Find(path)) target = &t->gameObject();
    const auto* button = target ? target->GetComponent<ui::MobUIClickButton>() : nullptr;
    // The target has to be visible, and if it is a button, clickable; otherwise the player would
    // be asked for a click that cannot work.
    if (target == nullptr || !target->activeInHierarchy() || (button && !button->clickEnabled)) {
      engine::log::Warn("guide step {}: target {} cannot be shown", row.id, path);
      return false;
    }
    copy = engine::Instantiate(*target);
    if (row.ex == 3)
      if (auto* scroll = target->GetComponentInParent<toolkit::ScrollView>())
        if (auto height = IntOf(row.value2.view()))
          scroll->MoveRelative({0.0f, float(*height) - target->transform().position().y});
  }
  if (row.ex == 4) data::Windows().RecordClear();

  engine::GameObject* root = engine::GameObject::Create("GuidRoot", windows);
  engine::Transform& rt = root->transform();
  rt.SetLocalPosition({0, 0, -500});
  const glm::vec3 world = rt.lossyScale();
  // Cancels the scale inherited from the window root: an inherited 0.5 gives 2. An axis with scale
  // 0 gets 1, as it cannot be inverted.
  rt.SetLocalScale({world.x != 0 ? 1 / world.x : 1, world.y != 0 ? 1 / world.y : 1, world.z != 0 ? 1 / world.z : 1});
  auto* panel = root->AddComponent<toolkit::Panel>();
  panel->depth = kOverlayDepth;
  panel->sortingOrder = kOverlaySorting;
  mGuidObj = engine::Handle<engine::GameObject>(root);

  if (copy != nullptr) {
    const glm::vec3 at = target->transform().position();
    copy->transform().SetParent(&rt, true);
    // The x and y come from the target in world space; the local z is then set to 0 so that the
    // copy lies in the plane of the overlay root.
    copy->transform().SetPosition({at.x, at.y, 0});
    glm::vec3 local = copy->transform().localPosition();
    copy->transform().SetLocalPosition({local.x, local.y, 0});
    copy->SetName(target->name());
    Follow(*copy, *target);
    // Dragging the copy must not scroll the list that the original belongs to.
    for (auto* drag : copy->GetComponentsInChildren<toolkit::DragScrollView>(true)) drag->SetEnabled(false);
    if (auto* box = copy->GetComponent<toolkit::BoxCollider>()) box->SetEnabled(true);
  }
  if (const engine::GameObject* pre = engine::BuiltinResources::Current().LoadTemplate("guide/GuidePre")) {
    engine::GameObject* shown = engine::Instantiate(*pre, root);
    shown->transform().SetLocalPosition(glm::vec3(0.0f));
    shown->transform().SetLocalScale(glm::vec3(1.0f));
    // Copy may be null here, and SetGuideInfo then places the hands by the row's own coordinates.
    if (auto* g = shown->GetComponent<GuidPre>()) g->SetGuideInfo(mNowGuidInfo, copy);
  } else {
    engine::log::Error("guide: the built-in template guide/GuidePre is missing");
  }
  if (copy != nullptr) {
    for (auto* c : copy->GetComponentsInChildren<ui::GUIControl>(true)) c->ReloadClick();
    for (auto* c : copy->GetComponentsInChildren<resources::ChangeTexture>(true)) c->ReChange();
    if (auto* image = copy->GetComponentInChildren<ui::GUIImage>(true)) image->ReChange();
    if (auto* button = copy->GetComponentInChildren<ui::MobUIClickButton>(true)) button->ReloadClick();
    for (auto* p : copy->GetComponentsInChildren<toolkit::Panel>(true)) {
      // The values are added, not set, so panels inside the copy keep their order among
      // themselves: depths 3 and 5 become 453 and 455, both above the overlay's own 450.
      p->depth += kOverlayDepth;
      p->sortingOrder += kOverlaySorting;
    }
    Hub().CheckLuaPlus(copy);
  }
  // Done last so that the copy and the template's children, by now all under the root, get the
  // layer as well.
  Hub().ChangeLayerIncludeChildren(root, kUILayer, -1);
  return true;
}

void GuidManager::DestroyOverlay() {
  if (engine::GameObject* g = mGuidObj.Get()) engine::Destroy(g);
  mGuidObj = {};
}

void GuidManager::CheckNextGuid(int32_t checkType, const std::string& checkName, int32_t) {
  const GuidRow row = mNowGuidInfo;
  // A report counts only while a guide runs and if both its type and its name match the shown row;
  // anything else is ignored. SendOver then has to come before RunGuide, which replaces the row it
  // reads.
  if (!row || !bStart || checkType != row->over || checkName != row->value1.view()) return;
  SendOver();
  RunGuide();
  // RunGuide cleared bStart, so the guide has ended. The rows are loaded afresh and the following
  // guide may start at once if its conditions hold.
  if (!bStart) {
    mNowGuidInfo = nullptr;
    bStart = false;
    SetCheckGuid();
    CheckGuidStart(0);
  }
}

// Skips the rest of the guide by sending the first next id found among its rows. If no row has
// one, nothing changes and the guide goes on. GuidRun reloads addList, so r must not be used after
// it, and the loop is left by the return.
void GuidManager::JumpGuild() {
  for (const GuidRow& r : addList) {
    if (r->nextid <= 0) continue;
    Send().SendPlayerGuide(r->nextid);
    GuidRun(1, true);
    ClearGuide();
    SetCheckGuid();
    CheckGuidStart(0);
    return;
  }
}

// With bOver set, newStep is ignored: the overlay goes and the rows of the saved guide are loaded
// again. Otherwise this only selects a row, showing nothing until RunGuide is called; an index
// outside the list leaves no current row, and CheckNextGuid then ignores every report.
void GuidManager::GuidRun(int32_t newStep, bool bOver) {
  if (bOver) {
    DestroyOverlay();
    bStart = false;
    step = 0;
    SetCheckGuid();
    return;
  }
  bStart = true;
  step = newStep;
  mNowGuidInfo = newStep >= 0 && size_t(newStep) < addList.size() ? addList[size_t(newStep)] : nullptr;
}

void GuidManager::ClearGuide() {
  mNowGuidInfo = nullptr;
  DestroyOverlay();
  step = 0;
  bStart = false;
}

void GuidManager::GuidOver() {
  step = 0;
  bStart = false;
  DestroyOverlay();
  GuidRun(0, true);
}

void GuidManager::SendOver() {
  const GuidRow row = mNowGuidInfo;
  // Progress is sent only while the row's group is the saved guide. With group 12 and next id 13,
  // a saved 12 sends 13; once 13 is saved, further calls for this row send nothing.
  if (row && row->nextid >= 1 && row->group == SavedGuide()) Send().SendPlayerGuide(row->nextid);
}

void GuidManager::CheckFightUIGuid() {
  // Called through the window each time, so that a fight window made again is the one told.
  if (const GuidRow row = mNowGuidInfo)
    data::Windows().CallFound("FightUI", "ReleaseGuideUIInfo", {int64_t(row->id)});
}

bool GuidManager::CheckEndNowGuild() const {
  if (!mNowGuidInfo) return false;
  const int32_t saved = SavedGuide();
  if (mNowGuidInfo->id == saved && step == 0) return true;
  if (mNowGuidInfo->id >= saved) return false;
  // The clamp keeps a negative step from becoming a huge unsigned number.
  return addList.size() < size_t(std::max(step, 0));
}

// ---- the overlay ----

void GuidPre::Awake() {
  if (engine::GameObject* skip = skipObj.Get()) {
    auto* listener = skip->GetComponent<toolkit::EventListener>();
    if (listener == nullptr) listener = skip->AddComponent<toolkit::EventListener>();
    // The listener holds a handle and not a bare pointer, so a click that arrives after the
    // overlay is destroyed finds nothing to call.
    engine::Handle<GuidPre> self(this);
    listener->onClick = [self](engine::GameObject* obj) {
      if (GuidPre* p = self.Get()) p->OnClick(obj);
    };
  }
}

void GuidPre::SetGuideInfo(GuidRow guideInfo, engine::GameObject* targetObj) {
  mGuideInfo = std::move(guideInfo);
  if (!mGuideInfo) return;
  const DataTables::ConfigGuidInfo& row = *mGuideInfo;
  SetActive(stroyObj, false);
  // The text "0" stands for no speech, so the box hidden above is shown only for other texts.
  if (row.sayInfo.view() != "0") {
    SetActive(stroyObj, true);
    Place(stroyObj, {float(row.posx), float(row.posy), -200});
    if (toolkit::Label* l = desLab.Get()) l->SetText(std::string(row.sayInfo.view()));
    if (engine::GameObject* speaker = roleObj.Get()) {
      // The two places mirror the speaker: the negative x scale flips the picture on the right
      // side.
      const bool left = row.mirror >= 1;
      speaker->transform().SetLocalPosition(left ? glm::vec3(-31, 132, 0) : glm::vec3(118, 132, 20));
      speaker->transform().SetLocalScale(left ? glm::vec3(0.7f, 0.7f, 1) : glm::vec3(-0.7f, 0.7f, 1));
    }
  }
  // Only handPosX decides: with a target and a handPosX of 0 the hands follow the target, and
  // handPosY is not used, whatever it holds.
  if (row.handPosX != 0 || targetObj == nullptr) {
    Place(handObj, {float(row.handPosX), float(row.handPosY), 0});
    Place(exhandObj, {float(row.handPosX), float(row.handPosY), 0});
  } else {
    const glm::vec3 at = targetObj->transform().position();
    for (const auto* h : {&handObj, &exhandObj}) {
      Place(*h, {at.x, at.y, 0});
      if (engine::GameObject* g = h->Get()) Follow(*g, *targetObj);
    }
  }
  if (engine::GameObject* pic = handPic.Get())
    pic->transform().SetLocalEulerAngles({0, 0, float(row.handAngle)});
  SetActive(exhandObj, false);
  if (toolkit::Label* l = skipLab.Get())
    if (auto text = config::RowById<DataTables::ConfigUIText>(1852)) l->SetText(std::string(text->text.view()));
  if (row.jump == 1) {
    const std::vector<float> size = Hub().GetScreenSize();
    const float w = size.size() > 0 ? size[0] : 0, h = size.size() > 1 ? size[1] : 0;
    // Puts the button near the top left, measured from the centre: a 1280 by 720 screen gives
    // (-540, 310). The object's own z is kept below.
    skipPos = {100 - w * 0.5f, h * 0.5f - 50, 0};
    if (engine::GameObject* skip = skipObj.Get()) {
      skip->SetActive(true);
      skip->transform().SetLocalPosition({skipPos.x, skipPos.y, skip->transform().localPosition().z});
    }
  } else {
    SetActive(skipObj, false);
  }
  SetActive(exblockObj1, false);
  // Used as a position only by must 2, 3 and 5. In other steps value2 can hold something else,
  // such as the scroll height for ex 3 or a list of ids.
  const glm::vec3 frame = PositionOf(row.value2.view());
  switch (row.must) {
    case 1:
      SetActive(blockObj, true);
      SetActive(exblockObj, false);
      break;
    case 2:
    case 3:
      SetActive(blockObj, false);
      SetActive(exblockObj, true);
      Place(exblockObj, frame);
      // Same as must 2 but without the mask, which is a child of the frame and can be hidden on
      // its own.
      if (row.must == 3) SetActive(exblockMaskObj, false);
      break;
    case 4:
      // Blocks like must 1 but swaps the normal hand for the second one, which was hidden for all
      // steps above.
      SetActive(exhandObj, true);
      SetActive(blockObj, true);
      SetActive(exblockObj, false);
      SetActive(handObj, false);
      break;
    case 5:
      SetActive(blockObj, false);
      SetActive(exblockObj, false);
      SetActive(exblockObj1, true);
      Place(exblockObj1, frame);
      break;
    default:
      SetActive(blockObj, false);
      SetActive(exblockObj, false);
  }
}

void GuidPre::FixedUpdate() {
  if (!mGuideInfo || mGuideInfo->waitTime < 1) return;
  // waitTime counts fixed updates, not seconds. The count stops at the limit, so the report is
  // repeated on each later update; it moves the guide on only if the row's over and value1 ask for
  // it.
  if (time < mGuideInfo->waitTime) ++time;
  if (time >= mGuideInfo->waitTime) GuidManager::Instance().CheckNextGuid(GuidFin_SetValue, "waittime", 0);
}

void GuidPre::OnClick(engine::GameObject* obj) {
  // The name must stay equal to that of the child made in OverlayTemplate, or the button does
  // nothing.
  if (obj && obj->name() == "skip") Hub().JumpGuild();
}

// ---- start-up ----

namespace {

class GuideService : public core::GuidePort {
 public:
  void ClearGuide() override { GuidManager::Instance().ClearGuide(); }
  void SetCheckGuid() override { GuidManager::Instance().SetCheckGuid(); }
  void CheckGuidStart(int32_t check) override { GuidManager::Instance().CheckGuidStart(check); }
  void CheckNextGuid(int32_t finType, const std::string& value, int32_t extra) override {
    GuidManager::Instance().CheckNextGuid(finType, value, extra);
  }
  void CheckFightUIGuid() override { GuidManager::Instance().CheckFightUIGuid(); }
  void JumpGuide() override { GuidManager::Instance().JumpGuild(); }
};

// The running step as the player data asks for it.
class GuideStepService : public data::TutorialPort {
 public:
  std::optional<data::GuideStep> CurrentGuideStep() override {
    // No step is given unless a guide is running and has a current row; rows that are merely
    // loaded and waiting for their conditions don't count.
    const GuidManager& g = GuidManager::Instance();
    if (!g.isStart() || !g.MNowGuidInfo()) return std::nullopt;
    return data::GuideStep{g.MNowGuidInfo()->id, g.MNowGuidInfo()->group};
  }
};

// The overlay's look: speech box with speaker and text, hands, masks, frames and the skip button.
std::unique_ptr<engine::GameObject> OverlayTemplate() {
  auto root = engine::GameObject::CreateTemplate("GuidePre");
  auto* pre = root->AddComponent<GuidPre>();
  const auto child = [](engine::GameObject& parent, const char* name) { return parent.CreateChild(name); };
  engine::GameObject* story = child(*root, "story");
  pre->stroyObj = engine::Handle<engine::GameObject>(story);
  pre->roleObj = engine::Handle<engine::GameObject>(child(*story, "role"));
  pre->desLab = engine::Handle<toolkit::Label>(child(*story, "des")->AddComponent<toolkit::Label>());
  engine::GameObject* hand = child(*root, "hand");
  pre->handObj = engine::Handle<engine::GameObject>(hand);
  pre->handPic = engine::Handle<engine::GameObject>(child(*hand, "pic"));
  pre->exhandObj = engine::Handle<engine::GameObject>(child(*root, "exhand"));
  pre->blockObj = engine::Handle<engine::GameObject>(child(*root, "block"));
  engine::GameObject* frame = child(*root, "exblock");
  pre->exblockObj = engine::Handle<engine::GameObject>(frame);
  pre->exblockMaskObj = engine::Handle<engine::GameObject>(child(*frame, "mask"));
  pre->exblockObj1 = engine::Handle<engine::GameObject>(child(*root, "exblock1"));
  engine::GameObject* skip = child(*root, "skip");
  skip->AddComponent<toolkit::BoxCollider>();
  pre->skipObj = engine::Handle<engine::GameObject>(skip);
  pre->skipLab = engine::Handle<toolkit::Label>(child(*skip, "label")->AddComponent<toolkit::Label>());
  return root;
}

}  // namespace

void InstallGuide() {
  core::GuidePort::Install(std::make_shared<GuideService>());
  data::TutorialPort::Install(std::make_shared<GuideStepService>());
  engine::ComponentTypes::Instance().Register<GuidPre>();
  // BuildOverlay loads the template by this exact name and only logs an error if it isn't found.
  engine::BuiltinResources::Current().RegisterTemplate("guide/GuidePre", OverlayTemplate());
  // The static makes the script extension register once per process, even if InstallGuide is
  // called again.
  static const bool scripted = [] {
    ui::LuaPlusManager::AddExtension([](ui::LuaPlusManager& lua) {
      // A fractional step is truncated toward zero by the binding.
      const auto run = [](int32_t step, bool bOver) { GuidManager::Instance().GuidRun(step, bOver); };
      // Both global names lead to the same function, so scripts may use either.
      lua.RegisterGlobal("GuidRun", run);
      lua.RegisterGlobal("GuidRun2CS", run);
    });
    return true;
  }();
  (void)scripted;
}

}  // namespace world
