// Shows on fixture models: a role model with clips and bones, show services that make plain
// effect objects and write every call into a frame-stamped journal, and a recorder that notes,
// at the end of every frame, each combatant's clip changes, hiding and arrival, the show's
// state and the round's handed events.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/animation.h"
#include "engine/time.h"
#include "engine/vector_math.h"
#include "fight/view/show_services.h"
#include "view_fixture.h"

namespace fightview::testing {

// Records what a fight show does as text lines that a test can compare. RecordingServices sits
// behind the director's showServices and writes calls into the Journal as they happen, while
// ShowRecorder compares the director's state with its own last picture in LateUpdate and writes
// the differences. Both write to the one journal that AttackShowTest owns, so calls and state
// changes appear in the order they were noted. State changes are recorded from the moment a test
// calls Record, which belongs after the stage is built.
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& what) {
    lines.push_back(std::to_string(engine::Time::Current().frameCount()) + " " + what);
  }
  std::string Dump() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
  // The lines that contain `part`.
  std::vector<std::string> With(const std::string& part) const {
    // The search covers the whole stamped line, so a part made of digits can also match the frame
    // number; "fx 7" is more selective than "7".
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
};

inline std::string Tmp(const ShowActor* sa) { return sa != nullptr ? std::to_string(sa->TmpID) : "-"; }

// Effects are plain objects named "fx<id>" under the effect root, placed on their combatant
// (on the target transform when one is given); id 404 has no template.
class RecordingServices : public ShowServices {
 public:
  explicit RecordingServices(Journal& j) : j_(j) {}
  std::optional<std::vector<engine::GameObject*>> CreateEffect(int id, ShowActor* sa, ShowActor*, bool black,
                                                               engine::Transform* target) override {
    // Id 404 leaves before an object or a journal line is made, so a missing template shows up as
    // nullopt alone.
    if (id == 404) return std::nullopt;
    FightRenderer& fr = FightRenderer::Instance();
    engine::GameObject* g = engine::GameObject::Create("fx" + std::to_string(id), fr.EffectManager());
    if (target != nullptr) g->transform().SetPosition(target->position());
    else if (sa != nullptr) g->transform().SetPosition(sa->transform().position());
    j_.Add("fx " + std::to_string(id) + " on " + Tmp(sa) + (black ? " black" : ""));
    return std::vector<engine::GameObject*>{g};
  }
  void CreateEffectArr(const std::string& ids, ShowActor* atk, ShowActor* sa, int black, engine::Transform* t) override {
    if (ids.empty() || ids == "-1" || sa == nullptr) return;
    std::stringstream in(ids);
    // "3;404;5" creates fx3 and fx5 and drops the nullopt of the middle id. Every piece must begin
    // with a number: std::stoi throws on an empty one, as "3;;5" would give.
    for (std::string id; std::getline(in, id, ';');) CreateEffect(std::stoi(id), sa, atk, black == 1, t);
  }
  void SetShowLock(const std::vector<ShowActor*>& d, const DataTables::ConfigAtkTypeModel&, ShowActor*, int) override {
    std::string s = "lock";
    for (const ShowActor* a : d) s += " " + Tmp(a);
    j_.Add(s);
  }
  void restoreBlack() override {
    // A restore is noted just when something was darkened before, so repeated restores add no
    // lines; restoreHide works the same way with its own flag.
    if (black_) j_.Add("restore black");
    black_ = false;
  }
  void restoreHide() override {
    if (hide_) j_.Add("restore hide");
    hide_ = false;
  }
  void SetIsBlack(ShowActor* sa, const std::vector<ShowActor*>&) override { black_ = true, j_.Add("black by " + Tmp(sa)); }
  void SetIsHide(ShowActor* sa, const std::vector<ShowActor*>&) override { hide_ = true, j_.Add("hide by " + Tmp(sa)); }
  void ShowSkill(ShowActor& sa, const std::string& name, const std::string&, int type, const std::string& str) override {
    j_.Add("banner " + name + " by " + Tmp(&sa) + " type " + std::to_string(type) + " '" + str + "'");
  }
  void ShowJewelSkill(int tmp, const std::string&, int id, const std::string& bg) override {
    j_.Add("jewel " + std::to_string(id) + " on " + std::to_string(tmp) + " " + bg);
  }
  void AddDamFont(int v, bool, engine::Transform* t, AtkShowType ast) override {
    const auto* sa = t != nullptr ? t->gameObject().GetComponent<ShowActor>() : nullptr;
    j_.Add("font " + Tmp(sa) + " " + std::to_string(v) + " kind " + std::to_string(static_cast<int>(ast)));
  }
  // The bars themselves are real: they take the HP too.
  void UpdateHp(int tmp, int64_t delta, int64_t last) override {
    j_.Add("hp " + std::to_string(tmp) + " " + std::to_string(last));
    auto& bars = FightRenderer::Instance().AllHpBarInfoDic;
    if (auto it = bars.find(tmp); it != bars.end() && it->second) it->second->UpdateHp(delta, last);
  }
  void SetBarActive(int tmp, bool on) override { j_.Add("bar " + std::to_string(tmp) + (on ? " on" : " off")); }
  void CreateDefeatHeroEffect(ShowActor& sa) override { j_.Add("defeat " + Tmp(&sa)); }
  void PlayDam(ShowActor& sa) override { j_.Add("dam " + Tmp(&sa)); }

 private:
  Journal& j_;
  bool black_ = false, hide_ = false;
};

// Notes what changed at the end of each frame.
class ShowRecorder : public engine::Component {
 public:
  // Borrowed, and must be set before the first LateUpdate, which writes through it unchecked.
  // Record does so right after adding the component.
  Journal* j = nullptr;
  void LateUpdate() override {
    FightRenderer& fr = FightRenderer::Instance();
    for (const auto& [pos, sa] : fr.allActorDic) {
      // A position seen for the first time starts from the defaults of Seen: no clip, shown and at
      // home. A combatant that arrives visible on its place can therefore add just a clip line,
      // while one that starts elsewhere adds an "away" line at once.
      Seen& s = seen_[pos];
      const std::string clip = sa->RoleAni != nullptr ? sa->RoleAni->current() : "";
      if (clip != s.clip) j->Add(std::to_string(pos) + " clip " + (clip.empty() ? "none" : clip)), s.clip = clip;
      const bool active = sa->gameObject().activeSelf();
      if (active != s.active) j->Add(std::to_string(pos) + (active ? " shown" : " hidden")), s.active = active;
      const glm::vec3 p = sa->transform().position();
      // The tolerance keeps rounding at the end of a walk from counting as away. Lines appear when
      // this answer flips, so the x written is that of the first frame away, not the later path.
      const bool home = engine::vec::Distance(p, sa->HomePos) < 1e-3f;
      if (home != s.home) {
        std::ostringstream o;
        o << pos << (home ? " home" : " away");
        if (!home) o << " " << p.x;
        j->Add(o.str()), s.home = home;
      }
    }
    const ShowAnim& a = fr.showAnim;
    const int state = static_cast<int>(a.curActState);
    // Indexed by the enum's value, so the names must keep the order of the states and cover them
    // all.
    static const char* kStates[] = {"MoveTo", "Attack", "MoveBack", "Wait", "End"};
    if (state != state_) j->Add(std::string("state ") + kStates[state]), state_ = state;
    if (a.over != over_) j->Add(a.over ? "over" : "running"), over_ = a.over;
    if (a.flyObjList.size() != fly_) j->Add("fly " + std::to_string(a.flyObjList.size())), fly_ = a.flyObjList.size();
    const size_t left = fr.currentRecordAttackList != nullptr ? fr.currentRecordAttackList->size() : 0;
    if (left != left_) j->Add("events left " + std::to_string(left)), left_ = left;
  }

 private:
  struct Seen {
    std::string clip;
    bool active = true;
    bool home = true;
  };
  std::map<int, Seen> seen_;
  // 3 is "Wait" in kStates, so together with over_ set and both counts at zero an idle director
  // adds no line on the first frame.
  int state_ = 3;
  bool over_ = true;
  size_t fly_ = 0;
  size_t left_ = 0;
};

class AttackShowTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    core::GameManager::ResetForTests();
    fr().showServices = std::make_unique<RecordingServices>(journal);
    engine.time().SetTargetFrameRate(20);
  }
  // Frames of one fixed step each, so steps and frames count alike.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.05f);
  }
  // Frames until the round is shown; false after `limit` frames.
  bool UntilShown(int limit) {
    for (int i = 0; i < limit; ++i) {
      // Cleared before the step, so a round answered as shown in an earlier frame doesn't count.
      driver->shown = 0;
      engine.StepFrame(0.05f);
      if (driver->shown > 0) return true;
    }
    return false;
  }
  void Record() {
    recorder = engine::GameObject::Create("recorder")->AddComponent<ShowRecorder>();
    recorder->j = &journal;
    // Called by hand to fill the remembered state; the lines it writes are then thrown away, and
    // later frames note just what differs from this moment.
    recorder->LateUpdate();  // the starting picture
    journal.lines.clear();
  }
  Journal journal;
  ShowRecorder* recorder = nullptr;
};

}  // namespace fightview::testing
