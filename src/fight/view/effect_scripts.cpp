/*
 * Runs the timers, colour flashes, transformations and object switches that sit on models and
 * effects. Time is counted in two ways: the destruction timer compares scaled seconds in Update,
 * while transformations and face swaps count FixedUpdate steps. A caller arms a component through
 * SetStart, SetAnimation, ChangeRoleFace or the ChangeColor message, and a later update does the
 * work. The timer and the swaps then disarm themselves, but a colour flash goes on until bChange
 * is cleared, as Reset does. The run/stand and face switches turn their template paths into
 * handles on first use and keep the handles.
 */
#include "fight/view/effect_scripts.h"

#include <algorithm>

#include "core/common_fun_manager.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/time.h"
#include "fight/view/show_clips.h"

namespace fightview {

namespace {

using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

engine::Handle<engine::GameObject> Below(const engine::Component& c, const std::string& path) {
  engine::Transform* t = c.transform().Find(path);
  if (t == nullptr) {
    engine::log::Warn("{} on {}: no object '{}' below it", c.TypeName(), c.gameObject().name(), path);
    return {};
  }
  return engine::Handle<engine::GameObject>(&t->gameObject());
}

// A path that finds nothing keeps its slot, so the faces keep their indices.
void ResolveAll(const engine::Component& c, std::vector<std::string>& paths, ObjectList& out) {
  for (const std::string& p : paths) out.push_back(Below(c, p));
  // Clearing the paths makes later calls no-ops; otherwise each call would append the same objects
  // again.
  paths.clear();
}

void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

}  // namespace

// SetStart clears autoDestroy, so a time set before the first step wins over timeCount.
void FXResDestroy::Start() {
  if (autoDestroy) SetStart(timeCount);
}

void FXResDestroy::SetStart(int timeIndex) {
  autoDestroy = false;
  // The unit is tenths of a second: 25 gives 2.5 seconds from now, and -5 is raised to 0, so the
  // next Update destroys the object.
  due_ = engine::Time::Current().timeAsDouble() + std::max(0, timeIndex) / 10.0;
}

void FXResDestroy::Update() {
  // The small tolerance lets a frame that lands a rounding error short of the due time still count
  // as reaching it.
  if (due_ < 0 || engine::Time::Current().timeAsDouble() + 1e-6 < due_) return;
  due_ = -1;
  engine::Destroy(&gameObject());
}

namespace {

constexpr std::string_view kToon = "Orbquest/ForceToon";

// A property the shader lacks leaves `out` as it was, so the field keeps its template value.
void ReadColor(const engine::Material& m, const char* name, glm::vec4& out) {
  if (m.HasProperty(name)) out = m.GetColor(name);
}

void WriteIfHas(engine::Material& m, const char* name, const glm::vec4& c) {
  if (m.HasProperty(name)) m.SetColor(name, c);
}

}  // namespace

RoleAnimation::RoleAnimation() { RegisterMessage("ChangeColor", &RoleAnimation::ChangeColor); }

void RoleAnimation::Awake() {
  skinmesh = engine::Handle<engine::SkinnedMeshRenderer>(GetComponent<engine::SkinnedMeshRenderer>());
  if (!skinmesh) mesh = engine::Handle<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  engine::Renderer* r = skinmesh ? static_cast<engine::Renderer*>(skinmesh.Get()) : mesh.Get();
  if (r == nullptr) return;
  // The copy is the renderer's own instance (made from Mater when set), so that every other
  // writer of the renderer's material (the outline switch) writes the one shown.
  if (Mater) r->sharedMaterial = Mater;
  CopyMater = r->material();
  if (!CopyMater) return;
  ReadColor(*CopyMater, "_Color", MainColor);
  ReadColor(*CopyMater, "_OutlineColor", OutlineColor);
  ReadColor(*CopyMater, "_AddedColor", AddColor);
  // The material's own width is kept apart from OutLineWidth, the width a flash writes; Reset puts
  // this one back.
  if (CopyMater->HasProperty("_Outline")) defaultOutLineWidth = CopyMater->GetFloat("_Outline");
  if (CopyMater->shader.starts_with(kToon) && !core::CommonFunManager::ShowRoleLightPos.empty())
    CopyMater->SetVector("_LightPos", core::CommonFunManager::ShowRoleLightPos.front());
  // Taken after the material's colours were read, so ReportFlash measures a flash against what the
  // part really looked like.
  plain_[0] = MainColor, plain_[1] = OutlineColor, plain_[2] = AddColor, plainWidth_ = OutLineWidth;
}

void RoleAnimation::Update() {
  if (!bChange || !CopyMater) return;
  engine::Renderer* renderers[] = {mesh.Get(), skinmesh.Get()};
  if (renderers[0] == nullptr && renderers[1] == nullptr) return;
  CopyMater->SetColor("_Color", MainColor);
  CopyMater->SetColor("_OutlineColor", OutlineColor);
  CopyMater->SetColor("_AddedColor", AddColor);
  CopyMater->SetFloat("_Outline", OutLineWidth);
  ReportFlash();
  for (engine::Renderer* r : renderers) {
    if (r == nullptr) continue;
    // Assigned again on each flashing frame, so a material put on the renderer in the meantime
    // gives way to the copy being coloured.
    r->sharedMaterial = CopyMater;
    if (r->rendererEnabled != meshShow) r->rendererEnabled = meshShow;
  }
}

void RoleAnimation::ReportFlash() {
  if (flashReported_ || !engine::log::DebugEnabled()) return;
  if (MainColor == plain_[0] && OutlineColor == plain_[1] && AddColor == plain_[2] && OutLineWidth == plainWidth_) return;
  flashReported_ = true;
  auto text = [](const glm::vec4& c) { return fmt::format("({:g}, {:g}, {:g}, {:g})", c.r, c.g, c.b, c.a); };
  engine::log::Debug("colour flash on '{}': _Color {}, _OutlineColor {}, _AddedColor {}, _Outline {:g}",
                     gameObject().name(), text(MainColor), text(OutlineColor), text(AddColor), OutLineWidth);
}

// The plain look set here is fixed, white with black outline and added colour, and not the colours
// Awake read. Fields and renderers are handled before the material check, so a part without a
// material copy is reset too.
void RoleAnimation::Reset() {
  MainColor = glm::vec4(1.0f);
  OutlineColor = AddColor = glm::vec4(0, 0, 0, 1);
  bChange = false;
  ++resets;
  flashReported_ = false;
  plain_[0] = MainColor, plain_[1] = OutlineColor, plain_[2] = AddColor, plainWidth_ = OutLineWidth;
  if (engine::Renderer* r = mesh.Get()) r->rendererEnabled = true;
  if (engine::Renderer* r = skinmesh.Get()) r->rendererEnabled = true;
  if (!CopyMater) return;
  WriteIfHas(*CopyMater, "_Color", MainColor);
  WriteIfHas(*CopyMater, "_OutlineColor", OutlineColor);
  WriteIfHas(*CopyMater, "_AddedColor", AddColor);
  if (CopyMater->HasProperty("_Outline")) CopyMater->SetFloat("_Outline", defaultOutLineWidth);
}

void HeroChangeScale::SetAnimation(engine::Animation* a, engine::Animation* r) {
  playAnimation = engine::Handle<engine::Animation>(a);
  playRAnimation = engine::Handle<engine::Animation>(r);
  timeIndex = 0;
  start = true;
  // With no delay the clip starts inside this call, and `start` is cleared so that FixedUpdate
  // does not start it a second time.
  if (delayTime != 0) return;
  start = false;
  PlayChange(a);
}

void HeroChangeScale::PlayChange(engine::Animation* a) {
  if (a == nullptr || !changeAnimClip) return;
  a->Stop();
  // The player finds clips by name, so the clip has to be added before Play can ask for it.
  a->AddClip(changeAnimClip, changeAnimClip->name());
  a->clip = changeAnimClip->name();
  a->Play(a->clip);
}

void HeroChangeScale::FixedUpdate() {
  // With delayTime 10, the tenth step after SetAnimation brings the count to 10 and starts the
  // clip; the eleventh makes it 11, where it stays.
  if (timeIndex <= delayTime) ++timeIndex;  // the count rests once past the delay
  if (start && timeIndex >= delayTime && changeAnimClip) {
    start = false;
    PlayChange(playAnimation.Get());
  }
  if (playAirBruise && airBruiseing && timeIndex >= delayTime) AirBruise();
}

// Called on each fixed step once the delay is over, and moves on when the role's player has gone
// idle. With bruiseNum 3 the first call plays one rise and queues another, two later calls add one
// each, and the next idle step starts the fall: four rises in all.
void HeroChangeScale::AirBruise() {
  engine::Animation* role = playRAnimation.Get();
  const auto& act = core::CommonFunManager::ActName;
  // Index 13 is read below, hence at least 14 names.
  if (role == nullptr || act.size() < 14 || !role->HasClip(act[12])) return;
  const std::string& rise = act[12];
  if (bruiseCount == 0) {
    role->GetState(rise)->speed = bruiseAniRato;
    role->Play(rise);
    role->PlayQueued(rise, engine::QueueMode::CompleteOthers, bruiseAniRato);
    bruiseCount = 1;
  } else if (role->isPlaying()) {
  } else if (bruiseCount < bruiseNum) {
    role->Play(rise);
    ++bruiseCount;
  } else {
    if (role->HasClip(act[13])) {
      role->Play(act[13]);
      role->PlayQueued(act[1]);
    } else {
      role->Play(act[1]);
    }
    // Ends the calls from FixedUpdate; without it the closing clips would start again whenever the
    // player went idle.
    playAirBruise = false;
  }
}

void RunStandFX::Resolve() {
  ResolveAll(*this, runFXPaths, runFX);
  ResolveAll(*this, standFXPaths, standFX);
}

void RunStandFX::DoMove(bool isMove) {
  Resolve();
  // The objects are switched on repeated orders too, which corrects a state changed elsewhere; the
  // check below holds back just the log line.
  for (const auto& g : runFX) SetActive(g, isMove);
  for (const auto& g : standFX) SetActive(g, !isMove);
  const int shown = isMove ? 1 : 0;
  if (shown == shown_) return;  // the group orders repeat: only a switch is worth a line
  shown_ = shown;
  FightLog("run/stand effects of " + gameObject().name() + ": " + (isMove ? "run" : "stand"));
}

void ChangeFace::Resolve() {
  if (!norFacePath.empty()) {
    norFace = Below(*this, norFacePath);
    norFacePath.clear();
  }
  ResolveAll(*this, changeFacePaths, changeFace);
}

void ChangeFace::ChangeRoleFace(int type, int time) {
  Resolve();
  if (type < 0 || static_cast<size_t>(type) >= changeFace.size()) return;
  // A swap ordered during another restarts the count, so the new time runs in full. An index out
  // of range returned above and leaves a running swap alone.
  addTime = 0;
  changeTime = time;
  bChange = true;
  SetActive(norFace, false);
  SetActive(changeFace[static_cast<size_t>(type)], true);
  FightLog("face swap: " + gameObject().name() + " shows face " + std::to_string(type) + " for " +
           std::to_string(time) + " steps");
}

void ChangeFace::FixedUpdate() {
  if (!bChange) return;
  // With changeTime 3 the normal face returns on the third step; zero or less returns it on the
  // next step.
  if (++addTime < changeTime) return;
  SetActive(norFace, true);
  for (const auto& g : changeFace) SetActive(g, false);
  bChange = false;
  FightLog("face swap: " + gameObject().name() + " shows its normal face again after " + std::to_string(addTime) +
           " steps");
}

}  // namespace fightview
