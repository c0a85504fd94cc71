/*
 * Plays a clip on a camera rig on a counted schedule, and moves objects by random, followed or
 * pointer positions. For a shake, ReadClip fills addAni, Awake finds or adds an Animation on the
 * object the virtual ShakenObject picks, and FixedUpdate counts through two delays before calling
 * AddShake. The flags bStartPlay and bPlay gate those phases. The other components work from
 * Update, without these flags.
 */
#include "effects/camera_shake.h"

#include <algorithm>
#include <charconv>

#include "core/game_manager.h"
#include "effects/uv_support.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/pointer.h"
#include "engine/time.h"
#include "ui/gui_manager.h"

namespace effects {

namespace {
const std::string kShakeClip = "ani";
size_t CurveCount(const engine::AnimationClip& c) {
  const auto* curves = dynamic_cast<const engine::CurveClip*>(&c);
  return curves ? curves->curves.size() : 0;
}
}  // namespace

void PlayCamShake::ReadClip(engine::TemplateFields& t) {
  // A record takes precedence over text; an empty one leaves addAni as it was.
  if (std::shared_ptr<engine::CurveClip> record; engine::ClipRecordField(t, "addAni", record)) {
    if (record) addAni = std::move(record);
    return;
  }
  std::string text;
  t.Get("addAni", text);
  if (text.empty()) return;
  const size_t colon = text.find(':');
  float length = 0;
  // The number must reach the end of the text: "hit:0.5" gives name hit and length 0.5, while
  // "hit:0.5s" fails and leaves addAni alone. With no colon the whole text is the name and the
  // length is 0.
  if (colon != std::string::npos) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data() + colon + 1, end, length);
    if (ec != std::errc() || p != end) return t.Fail("addAni '" + text + "' is not name:length");
  }
  addAni = std::make_shared<engine::AnimationClip>(text.substr(0, colon));
  addAni->length = length;
}

engine::GameObject* PlayCamShake::ShakenObject() const {
  engine::Camera* cam = engine::Camera::main();
  engine::Transform* parent = cam ? cam->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

engine::GameObject* PlayCamShakeUI::ShakenObject() const {
  core::GameManager* gm = core::GameManager::Instance();
  engine::Camera* cam = gm ? gm->guiCamera.Get() : nullptr;
  return cam ? &cam->gameObject() : nullptr;
}

void PlayCamShake::Awake() {
  engine::GameObject* target = ShakenObject();
  if (!target) {
    bPlay = true;  // idle for good
    return;
  }
  ShakeAni = target->GetComponent<engine::Animation>();
  if (!ShakeAni) {
    engine::Animation* a = target->AddComponent<engine::Animation>();
    a->playAutomatically = false;
    ShakeAni = a;
  }
  if (StartDelayTime > 0) bStartPlay = false;
}

void PlayCamShake::FixedUpdate() {
  // The tick that ends this delay also returns, so StartDelayTime 3 uses up four ticks before
  // StartTime begins to count.
  if (!bStartPlay) {
    StartPlayTime += 1;
    if (StartPlayTime > StartDelayTime) bStartPlay = true;
    return;
  }
  if (bPlay) return;
  if (StartTime >= DelayTime) {
    AddShake();
    AddCount += 1;
    // AddShake has set bPlay, so a further round must clear it. The increment below then leaves
    // StartTime at 1: with DelayTime 5 the first shake falls on the sixth counted tick and later
    // ones five ticks apart. Count is tested only after playing, so 0 still gives one shake.
    if (AddCount < Count) StartTime = 0, bPlay = false;
  }
  StartTime += 1;
}

void PlayCamShake::AddShake() {
  engine::Animation* a = ShakeAni.Get();
  if (a) {
    if (a->HasClip(kShakeClip)) {
      a->Stop();
      a->RemoveClip(kShakeClip);
    }
    if (addAni) {
      a->AddClip(addAni, kShakeClip);
      a->Play(kShakeClip);
      engine::log::Debug("{} on '{}': shake {} of {}, clip '{}' ({} curves) on '{}'", TypeName(), gameObject().name(),
                         AddCount + 1, std::max(Count, 1), addAni->name(), CurveCount(*addAni), a->gameObject().name());
    }
  }
  bPlay = true;
}

void PosNoise::Update() {
  i += engine::Time::Current().deltaTime();
  if (i < ChangeRate) return;
  i = 0;
  Noise();
}

void PosNoise::Noise() {
  PosX = Rng().Range(MaxPosX, MinPosX);
  PosY = Rng().Range(MaxPosY, MinPosY);
  PosZ = Rng().Range(MaxPosZ, MinPosZ);
  if (engine::GameObject* o = noiseOBJ.Get(*this)) o->transform().SetLocalPosition({PosX, PosY, PosZ});
}

void PosNoiseUpdate::Awake() {
  noiseOBJ = &gameObject();
  // Draws the first target now; otherwise the object would ease toward posNow's initial zero until
  // ChangeRate had passed.
  Noise();
}

void PosNoiseUpdate::Noise() {
  const float x = Rng().Range(-NoiseX, NoiseX);
  const float y = Rng().Range(-NoiseY, NoiseY);
  const float z = Rng().Range(-NoiseZ, NoiseZ);
  posNow = {x, y, z};
}

void PosNoiseUpdate::Update() {
  const float dt = engine::Time::Current().deltaTime();
  i += dt;
  if (i >= ChangeRate) {
    i = 0;
    Noise();
  }
  // Share of the remaining distance covered this frame: 0.02 s at speed 5 gives 0.1. The upper
  // clamp keeps a long frame from overshooting posNow.
  const float k = std::clamp(dt * speed, 0.0f, 1.0f);
  engine::Transform& t = transform();
  t.SetLocalPosition(t.localPosition() * (1 - k) + posNow * k);  // exactly posNow at k = 1
}

void positionUpdate::Update() {
  if (engine::GameObject* target = targetObj.Get(*this)) transform().SetPosition(target->transform().position());
}

void pointerPosFx::Awake() {
  if (engine::GameObject* fx = clickFxObj.Get(*this)) fx->SetActive(false);
}

void pointerPosFx::Update() {
  engine::Pointer& pointer = engine::Pointer::Instance();
  engine::GameObject* fx = clickFxObj.Get(*this);
  ui::GUIManager* gui = ui::GUIManager::Instance();
  if (!pointer.GetButtonDown() || !fx || !gui) return;
  engine::GameObject* copy = engine::Instantiate(*fx);
  if (!copy) return;
  const glm::vec2 screen = pointer.position() * gui->guiScale;
  // Shifts the origin to the middle of the GUI area: with guiWidth 1000, a scaled x of 750 becomes
  // 250.
  pos = {screen.x - 0.5f * gui->guiWidth, screen.y - 0.5f * gui->guiHeight, -200};
  copy->transform().SetPosition(pos);
  copy->SetActive(true);
  engine::Destroy(copy, 1);
}

void RegisterCameraShakeEffects(engine::ComponentTypes& types) {
  types.Register<PlayCamShake>();
  types.Register<PlayCamShakeUI>();
  types.Register<PlayShake3D>();
  types.Register<PosNoise>();
  types.Register<PosNoiseUpdate>();
  types.Register<positionUpdate>();
  types.Register<pointerPosFx>();
}

}  // namespace effects
