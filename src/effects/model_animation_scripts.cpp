/*
 * Plays, sequences and retimes legacy-style animation clips on models, and switches objects or the
 * camera rig along with them. Settings arrive through Describe, where lists of records are read by
 * RecordsField. Start then finds the Animation player and begins the first clip or draws the first
 * random value. Sequences advance by counters in FixedUpdate, so their durations are counted in
 * fixed ticks, while movement in Update is scaled by frame time. Players are looked up through
 * references or handles and tested before use, so a script without a player generally does nothing
 * visible.
 */
#include "effects/model_animation_scripts.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/random.h"
#include "engine/time.h"
#include "fight/view/map_manager.h"
#include "fight/view/show_actor.h"

namespace effects {

namespace {

// The one name under which a shake clip sits on the camera rig. AddShake uses it to find and
// remove the previous clip before adding the next.
constexpr const char* kShakeClip = "ani";

float FrameTime() { return engine::Time::Current().deltaTime(); }

// Reads a list of records of type R (each with its own Describe) from a template field.
template <class R>
void RecordsField(engine::Fields& f, std::string_view key, std::vector<R>& out) {
  // There are template fields only while a template is being read; at other times the list is left
  // as it is.
  engine::TemplateFields* t = f.reading();
  if (t == nullptr) return;
  bool seen = false;
  t->GetRecords(key, [&](engine::TemplateFields& record) {
    // Clearing waits for the first record, so a template without this key keeps the list's
    // existing contents, while one with records replaces them and does not append.
    if (!seen) out.clear(), seen = true;
    // A fresh record each time means that keys absent from one entry fall back to the defaults of
    // R, not to the values of the entry before.
    R r;
    engine::Fields reading(record);
    r.Describe(reading);
    out.push_back(std::move(r));
  });
}

// Speed belongs to each state, so this reaches only the states present at the time of the call. A
// null player is accepted, which lets callers pass a lookup result directly.
void SetAllSpeeds(engine::Animation* a, float speed) {
  if (a == nullptr) return;
  for (const auto& s : a->states()) s->speed = speed;
}

engine::Animation* Player(engine::ObjectRef& ref, const engine::Component& owner) {
  return ref.GetComponent<engine::Animation>(owner);
}

}  // namespace

AniInfo::AniInfo() : MoveCurve(std::vector<engine::Keyframe>{{0, 0, 1, 1}, {0, 0, 1, 1}}) {}

void AniInfo::Describe(engine::Fields& f) {
  f.Field("time", time).Field("aniName", aniName).Field("startPos", startPos).Field("endPos", endPos);
  f.Field("StartRota", StartRota).Field("ChangeRota", ChangeRota).Field("RotaSpeed", RotaSpeed);
  f.Field("speed", speed).Field("bCurve", bCurve);
  engine::CurveField(f, "MoveCurve", MoveCurve);
  f.Field("CurveRunTime", CurveRunTime);
  // The enum passes through an int to be read as a field. Starting from the current value keeps it
  // when the key is absent; 1 selects AniEnmu_Ani and any other number, say 7, becomes
  // AniEnmu_Move.
  int type = static_cast<int>(aniType);
  f.Field("aniType", type);
  aniType = type == 1 ? AniEnmu::AniEnmu_Ani : AniEnmu::AniEnmu_Move;
  f.Field("aniSpeed", aniSpeed);
  engine::ClipField(f, "ShakeAni", ShakeAni);
  f.Field("ShakeTime", ShakeTime);
}

void charactar_AniPlay::Describe(engine::Fields& f) {
  f.Name("charactar_AniPlay");
  engine::RefField(f, "Ani", Ani);
  RecordsField(f, "PlayAni", PlayAni);
  f.Handle(ShakeAni);
}

// The shake plays on the parent of the main camera, which is given an Animation if it has none.
// Without a camera or a parent the steps still run, just without shaking. state begins at -1
// because RunNext() increments it before use.
void charactar_AniPlay::Start() {
  if (engine::Camera* cam = engine::Camera::main())
    if (engine::Transform* rig = cam->transform().parent()) {
      engine::Animation* a = rig->gameObject().GetComponent<engine::Animation>();
      if (a == nullptr) a = rig->gameObject().AddComponent<engine::Animation>();
      ShakeAni = engine::Handle<engine::Animation>(a);
    }
  state = -1;
  RunNext();
}

// Enters the next step. With three entries state runs 0, 1, 2; the following call finds no step,
// sets state to 3 and deactivates the object. An empty list gets there directly from Start.
void charactar_AniPlay::RunNext() {
  ++state;
  AniInfo* now = nowPlay();
  if (now == nullptr) {
    state = static_cast<int>(PlayAni.size());
    gameObject().SetActive(false);
    return;
  }
  startTime = 0;
  ShakeAddTime = 0;
  if (engine::Animation* a = Player(Ani, *this)) {
    if (engine::AnimationState* s = a->GetState(now->aniName)) s->speed = now->aniSpeed;
    a->Play(now->aniName);
  }
  // Only a move step sets the position; an AniEnmu_Ani step stays where the one before it ended.
  // The start rotation goes to the object behind Ani in both cases.
  if (now->aniType == AniEnmu::AniEnmu_Move) transform().SetLocalPosition(now->startPos);
  if (engine::GameObject* turned = Ani.Get(*this)) turned->transform().SetLocalEulerAngles(now->StartRota);
}

void charactar_AniPlay::Update() {
  AniInfo* now = nowPlay();
  if (now == nullptr || now->aniType != AniEnmu::AniEnmu_Move) return;
  const float dt = FrameTime();
  float factor = 1;
  if (now->bCurve) {
    now->CurveRunTime += dt;
    // The curve value multiplies the speed; it is not a position. A value of 0.5 with speed 100
    // and a frame of 0.02 moves the object 1 unit.
    factor = now->MoveCurve.Evaluate(now->CurveRunTime);
  }
  transform().Translate({0, 0, factor * now->speed * dt}, engine::Space::Self);
  if (engine::GameObject* turned = Ani.Get(*this))
    turned->transform().Rotate(now->ChangeRota * now->RotaSpeed * dt, engine::Space::World);
  // Only z decides the end, and the order of startPos.z and endPos.z gives the direction. From 0
  // to 500 the step ends once z is above 500; from 500 to 0, once it is below 0. The object must
  // pass the end, not just reach it.
  const float z = transform().localPosition().z;
  const bool ended = now->startPos.z < now->endPos.z ? z > now->endPos.z : z < now->endPos.z;
  if (ended) RunNext();
}

void charactar_AniPlay::FixedUpdate() {
  AniInfo* now = nowPlay();
  // The comparison is strict, so a time of 50 moves on at the 51st tick.
  if (now != nullptr && now->aniType == AniEnmu::AniEnmu_Ani && ++startTime > now->time) RunNext();
  // RunNext() may have changed the step or finished the list, so the step is fetched again before
  // its shake settings are read.
  now = nowPlay();
  if (now == nullptr || !now->ShakeAni) return;
  // With ShakeTime 10 the shake starts on every 11th count. RunNext() zeroes the counter, so each
  // step waits its full interval before the first shake.
  if (++ShakeAddTime > now->ShakeTime) {
    ShakeAddTime = 0;
    AddShake();
  }
}

void charactar_AniPlay::AddShake() {
  engine::Animation* rig = ShakeAni.Get();
  AniInfo* now = nowPlay();
  if (rig == nullptr || now == nullptr || !now->ShakeAni) return;
  // Steps can bring different clips under the same name, so the old one is stopped and removed
  // first. This also makes a repeated shake begin from its start.
  if (rig->HasClip(kShakeClip)) {
    rig->Stop();
    rig->RemoveClip(kShakeClip);
  }
  rig->AddClip(now->ShakeAni, kShakeClip);
  rig->Play(kShakeClip);
}

void PlayAni::Start() {
  ani = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
  engine::Animation* a = ani.Get();
  if (a == nullptr || aniList.empty()) return;
  a->Play(aniList[0]);
  // The first clip is already playing, and the others wait in list order. Their speed is passed
  // with the request, while SetAllSpeeds below covers the states the player holds.
  for (size_t k = 1; k < aniList.size(); ++k) a->PlayQueued(aniList[k], engine::QueueMode::CompleteOthers, PlaySpeed);
  SetAllSpeeds(a, PlaySpeed);
}

void PlayModelAni::Describe(engine::Fields& f) {
  f.Name("PlayModelAni");
  RecordsField(f, "aniList", aniList);
  f.Handle(ani);
}

void PlayModelAni::Start() {
  ani = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
  if (aniList.empty()) return;
  NowInfo = 0;
  PlayAni();
  bPlay = true;
}

// The name and tick count are set before the player is tested, so the sequence keeps its timing
// even without an Animation.
void PlayModelAni::PlayAni() {
  if (NowInfo < 0 || NowInfo >= static_cast<int>(aniList.size())) return;
  const ModelAniInfo& info = aniList[static_cast<size_t>(NowInfo)];
  NowAni = info.AniName;
  NowTime = 0;
  engine::Animation* a = ani.Get();
  if (a == nullptr) return;
  if (engine::AnimationState* s = a->GetState(info.AniName)) s->speed = info.PlaySpeed;
  a->Play(info.AniName);
}

void PlayModelAni::FixedUpdate() {
  if (!bPlay || NowInfo >= static_cast<int>(aniList.size())) return;
  // With PlayTime 30 the next clip starts on the 30th tick. A PlayTime of 0 or less still lasts
  // one tick.
  if (++NowTime < aniList[static_cast<size_t>(NowInfo)].PlayTime) return;
  if (NowInfo + 1 < static_cast<int>(aniList.size())) {
    ++NowInfo;
    PlayAni();
  } else {
    // Only the counting ends here; the last clip is not stopped.
    bPlay = false;
  }
}

void playAniByPos::Start() {
  auto* f = faa.GetComponent<fightview::FindAtkActor>(*this);
  const fightview::ShowActor* shown = f != nullptr ? f->ShowActorObj.Get() : nullptr;
  engine::Animation* a = Player(Ani, *this);
  if (shown == nullptr || a == nullptr) return;
  // Left, middle, right for positions 0 to 5; mirrored for 6 to 11.
  static constexpr int kSide[12] = {0, 1, 2, 0, 1, 2, 2, 1, 0, 2, 1, 0};
  // This has to precede the table lookup, since kSide has entries for 0 to 11 only. Position 4
  // gives side 1 and plays aniM; position 6 gives side 2 and plays aniR.
  if (shown->TmpID < 0 || shown->TmpID > 11) return;
  const std::string* clips[3] = {&aniL, &aniM, &aniR};
  a->Play(*clips[kSide[shown->TmpID]]);
}

void PlayRandAni::Place() {
  engine::Random& r = engine::Random::Current();
  const float z = r.Range(minDisZ, maxDisZ);
  const float y = r.Range(minDisY, maxDisY);
  pos = {startpos.x, y, z};
  // The scale is always taken from startSize, so repeated placements do not compound: 2 with a
  // factor of 1.5 gives 3 every time that factor is drawn.
  size = startSize * r.Range(miniScale, maxScale);
  transform().SetLocalScale(size);
  transform().Translate(pos, engine::Space::Self);
}

void PlayRandAni::Start() {
  playTime = engine::Random::Current().Range(minTime, maxTime);
  // The rest position and scale must be saved before Place() changes both.
  startpos = transform().localPosition();
  startSize = transform().localScale();
  Place();
}

void PlayRandAni::FixedUpdate() {
  if (++addTime < playTime) return;
  // Place() moves relative to the current position, so without this return to the start the
  // offsets would add up from one round to the next.
  transform().SetLocalPosition(startpos);
  Place();
  if (engine::Animation* a = Player(playAni, *this)) a->Play();
  playTime = engine::Random::Current().Range(minTime, maxTime);
  addTime = 0;
}

void playRandAniClip::Start() {
  ani = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
  engine::Animation* a = ani.Get();
  if (a == nullptr) return;
  aniClips.clear();
  for (const auto& s : a->states()) aniClips.push_back(s->name());
  // An empty list must leave before the draw, because the result is used as an index without a
  // further check.
  if (aniClips.empty()) return;
  a->Play(aniClips[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int>(aniClips.size())))]);
}

void random_time_playAni::Start() { Delay = engine::Random::Current().Range(MinDelay, MaxDelay); }

void random_time_playAni::FixedUpdate() {
  // With a Delay of 3, two ticks return and the third plays the clip on all the objects at once. A
  // new Delay is drawn after each round.
  if (++i < Delay) return;
  for (engine::ObjectRef& r : AniObj)
    if (engine::Animation* a = Player(r, *this)) a->Play(aniName);
  i = 0;
  Delay = engine::Random::Current().Range(MinDelay, MaxDelay);
}

void randomAniSpeed::Start() {
  ani = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
  PlaySpeed = engine::Random::Current().Range(PlaySpeedMin, PlaySpeedMax);
  SetAllSpeeds(ani.Get(), PlaySpeed);
}

void AniPlay_GameSpeed::Start() {
  engine::Animation* a = GetComponent<engine::Animation>();
  SetAllSpeeds(a, animationSpeed);
  if (a != nullptr)
    engine::log::Debug("AniPlay_GameSpeed on '{}': {} clips at speed {:g}", gameObject().name(), a->GetClipCount(),
                       animationSpeed);
}

void FBX_AniClipSpeed::Describe(engine::Fields& f) {
  f.Name("FBX_AniClipSpeed");
  RecordsField(f, "Anis", Anis);
}

void FBX_AniClipSpeed::Start() {
  engine::Animation* a = GetComponent<engine::Animation>();
  if (a == nullptr) return;
  // Clips not listed keep their speed, and names the player lacks are skipped. If a name is listed
  // twice, the later entry wins.
  for (const SetAniInfo& s : Anis)
    if (engine::AnimationState* st = a->GetState(s.AniName)) st->speed = s.speed;
}

// Direct children each get a copy of the shadow object, and the models marked with RoleObjc play
// at half speed. The marked components and LOD groups are collected before the copies are made, so
// nothing inside a copy enters those lists.
void RoleAniSpeedSlower::Start() {
  engine::GameObject* shadow = shadowObj.Get(*this);
  if (shadow != nullptr) shadow->transform().SetLocalPosition({10000, 0, 0});
  RoleObjCList.clear(), lodList.clear(), RoleObj.clear(), AllRoleAnis.clear();
  for (RoleObjc* m : gameObject().GetComponentsInChildren<RoleObjc>()) RoleObjCList.emplace_back(m);
  for (engine::LODGroup* g : gameObject().GetComponentsInChildren<engine::LODGroup>()) {
    lodList.emplace_back(g);
    g->SetEnabled(false);
  }
  for (int k = 0; k < transform().childCount(); ++k) RoleObj.emplace_back(&transform().GetChild(k)->gameObject());
  for (const auto& m : RoleObjCList)
    if (engine::Animation* a = m->GetComponent<engine::Animation>()) AllRoleAnis.emplace_back(a);
  if (shadow != nullptr)
    for (const auto& child : RoleObj) {
      engine::GameObject* copy = engine::Instantiate(*shadow, child.Get());
      // The source was moved to x 10000 above, so each copy is brought back to the origin of its
      // new parent.
      if (copy != nullptr) copy->transform().SetLocalPosition(glm::vec3(0.0f));
    }
  for (const auto& h : AllRoleAnis) {
    SetAllSpeeds(h.Get(), 0.5f);
    h->Play("stand01");
  }
}

// The combatant is looked up on every tick, so one that appears late is picked up. The count runs
// on without a target, and the first crossfade happens only if a target exists on the tick when
// start equals Delay. With Delay 3 that is the third tick; start then rests at 4.
void roleAniPlay::FixedUpdate() {
  auto* f = fat.GetComponent<fightview::FindAtkActor>(*this);
  fightview::ShowActor* who = nullptr;
  if (f != nullptr) who = roleSelect() == ActorSelection::AtkActorObj ? f->AtkActorObj.Get() : f->ShowActorObj.Get();
  engine::Animation* target = who != nullptr ? who->RoleAni : nullptr;
  if (start <= Delay) ++start;  // the count rests once past the delay
  if (target == nullptr) return;
  if (start == Delay) {
    target->CrossFade(aniName, 0.25f);
    target->PlayQueued("stand");
  }
  // From the Delay tick on, the crossfade is requested every tick until start2 reaches
  // loopPlayTime. Then the model goes back to standing and play turns off the loop.
  if (start >= Delay && loopPlay && play) {
    target->CrossFade(aniName, 0.25f);
    if (++start2 >= loopPlayTime) {
      target->Play("stand");
      play = false;
    }
  }
}

// Hiding Obj1 matches the state for a clip that is not playing. Obj2 is left as it is until the
// first change.
void AniClipPlayingTestOpen::Start() {
  Ani = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
  for (engine::ObjectRef& r : Obj1)
    if (engine::GameObject* g = r.Get(*this)) g->SetActive(false);
}

void AniClipPlayingTestOpen::FixedUpdate() {
  engine::Animation* a = Ani.Get();
  const bool playing = a != nullptr && a->IsPlaying(aniClipName1);
  // Objects are switched only when the state changes, not on every tick. A missing player counts
  // as stopped.
  if (playing == open) return;
  open = playing;
  engine::log::Debug("AniClipPlayingTestOpen on '{}': clip '{}' {}, {} objects shown, {} hidden", gameObject().name(),
                     aniClipName1, playing ? "playing" : "stopped", playing ? Obj1.size() : Obj2.size(),
                     playing ? Obj2.size() : Obj1.size());
  for (engine::ObjectRef& r : Obj1)
    if (engine::GameObject* g = r.Get(*this)) g->SetActive(playing);
  for (engine::ObjectRef& r : Obj2)
    if (engine::GameObject* g = r.Get(*this)) g->SetActive(!playing);
}

void SetActiveByAniClip::PlayDam() {
  engine::GameObject* source = OpenObj.Get(*this);
  if (source == nullptr) return;
  engine::GameObject* copy = engine::Instantiate(*source, source->transform().position(), source->transform().rotation());
  if (copy == nullptr) return;
  // The copy was created at the source's world position and rotation; the true argument keeps it
  // there while it is attached to this object.
  copy->transform().SetParent(&transform(), true);
  // A copy of an inactive source starts inactive too, so it has to be switched on.
  copy->SetActive(true);
  copyObj = engine::Handle<engine::GameObject>(copy);
}

void ChangeLayerSpeed::Update() {
  if (!bChange) return;
  // The flag is cleared before the map is looked up, so each time it is set it triggers one check
  // at most; without a map the request is dropped, not repeated.
  bChange = false;
  fightview::MapManager* map = fightview::MapManager::Instance();
  engine::log::Debug("ChangeLayerSpeed on '{}': bChange set by its clip, {}", gameObject().name(),
                     map ? "the fight map checks its scene" : "no fight map");
  if (map) map->CheckScene();
}

void RegisterModelAnimationEffects(engine::ComponentTypes& types) {
  types.Register<charactar_AniPlay>();
  types.Register<PlayAni>();
  types.Register<PlayModelAni>();
  types.Register<playAniByPos>();
  types.Register<PlayRandAni>();
  types.Register<playRandAniClip>();
  types.Register<random_time_playAni>();
  types.Register<randomAniSpeed>();
  types.Register<AniPlay_GameSpeed>();
  types.Register<FBX_AniClipSpeed>();
  types.Register<RoleObjc>();
  types.Register<RoleAniSpeedSlower>();
  types.Register<roleAniPlay>();
  types.Register<AniClipPlayingTestOpen>();
  types.Register<SetActiveByAniClip>();
  types.Register<ChangeLayerSpeed>();
  types.Register<AnimationReversePlay>();
}

}  // namespace effects
