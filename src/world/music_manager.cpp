/*
 * Keeps one looping source for the music and one for interface sounds, and moves between tracks
 * through a small fade state machine. A request records the wanted type in playType and sets
 * changeState; Update then moves the volume frame by frame, and SetAudioSource picks the clip once
 * the old track is silent. The template components further down do not use the manager: they drive
 * sources in their own templates and share only the device settings with it. MusicService passes
 * the core's calls on to the manager once InstallMusic has run.
 */
#include "world/music_manager.h"

#include <algorithm>
#include <map>

#include "core/common_fun_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "engine/application.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/random.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "resources/texture_factory.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

// Volume per second: a full fade from 1 to 0 takes 1 / 1.5, about 0.67 seconds, and the way back
// up takes as long.
constexpr float kFadePerSecond = 1.5f;

bool MusicOn() { return core::CommonFunManager::Instance().IsMusicOpen(); }
bool SoundOn() { return core::CommonFunManager::Instance().IsSoundOpen(); }

// While ChangeGameFlag() holds, each name gives the same track, so city, login and fight music
// sound alike.
std::shared_ptr<engine::AudioClip> MusicClip(const std::string& name) {
  return resources::TextureFactory::Instance().GetAudioClip(core::ChangeGameFlag() ? "BGMChangeGame" : name);
}

// A null clip clears the name and length, so nothing of the previous track stays on the source.
void Give(toolkit::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip) {
  source.clip = clip ? clip->name() : std::string();
  source.clipLength = clip ? clip->length : 0.0f;
}

}  // namespace

MusicManager& MusicManager::Instance() { return engine::SingleInstance<MusicManager>::Get(); }

void MusicManager::EnsureCarriers() {
  // The two handles are tested apart, so losing one carrier leaves the other untouched.
  if (!music_) {
    engine::GameObject* g = engine::GameObject::Create("MusicManager");
    musicManager = engine::Handle<engine::GameObject>(g);
    toolkit::AudioSource* s = g->AddComponent<toolkit::AudioSource>();
    s->loop = true;
    music_ = engine::Handle<toolkit::AudioSource>(s);
  }
  if (!sound_) {
    engine::GameObject* g = engine::GameObject::Create("SoundManager");
    soundManager = engine::Handle<engine::GameObject>(g);
    sound_ = engine::Handle<toolkit::AudioSource>(g->AddComponent<toolkit::AudioSource>());
  }
}

// Callers dereference the result without a check, so reach the source through here and not through
// music_, whose object may be gone.
toolkit::AudioSource* MusicManager::audioSource() {
  EnsureCarriers();
  return music_.Get();
}

toolkit::AudioSource* MusicManager::soundSource() {
  EnsureCarriers();
  return sound_.Get();
}

void MusicManager::PlayMusic(int32_t type) {
  toolkit::AudioSource& source = *audioSource();
  // With music off the request is dropped and playType keeps its old value; ChangeMusic is what
  // resets it.
  if (!MusicOn()) {
    source.Stop();
    return;
  }
  if (type == playType) return;
  playType = type;
  // A playing track has to fade out before Update switches. SetAudioSource reads playType only at
  // the switch, so a later request during the fade replaces the earlier one: city, then fight,
  // gives fight.
  if (source.isPlaying()) {
    changeState = 1;
  } else {
    SetAudioSource();
    changeState = 2;
  }
}

void MusicManager::SetAudioSource() {
  // Clips the cache did not hold yet are asked for again next time.
  if (!cityMusic) cityMusic = MusicClip("BGM1");
  if (!loginMusic) loginMusic = MusicClip("login");
  if (fightMusic.empty())
    for (int n = 2; n <= 5; ++n) fightMusic.push_back(MusicClip("BGM" + std::to_string(n)));
  toolkit::AudioSource& source = *audioSource();
  source.Stop();
  if (playType == -1) return;
  std::shared_ptr<engine::AudioClip> clip;
  if (playType == 1) {
    // Drawn again at each start, so StartAudio during a fight may bring a different track.
    clip = fightMusic[size_t(engine::Random::Current().Range(0, int(fightMusic.size())))];
  } else {
    clip = playType == 0 ? cityMusic : loginMusic;
  }
  Give(source, clip);
  source.Play();
}

void MusicManager::Update(float deltaTime) {
  toolkit::AudioSource& source = *audioSource();
  // A negative frame time counts as zero, so a fade never runs backwards. A frame of 0.02 seconds
  // gives a step of 0.03.
  const float step = kFadePerSecond * std::max(0.0f, deltaTime);
  if (changeState == 1 || changeState == 3) {
    source.volume = std::max(0.0f, source.volume - step);
    if (source.volume <= 0.0f) {
      // State 3 ends at silence with the source still playing at volume 0; state 1 goes on to the
      // new track.
      if (changeState == 3) {
        changeState = 0;
      } else {
        changeState = 2;
        SetAudioSource();
      }
    }
  }
  // Tested after the block above rather than as its else, so the frame that switches tracks also
  // takes the first step up from 0.
  if (changeState == 2) {
    source.volume += step;
    if (source.volume >= maxVolume) {
      source.volume = maxVolume;
      changeState = 0;
    }
  }
}

void MusicManager::ChangeMusic() {
  if (MusicOn()) {
    PlayMusic(0);
    return;
  }
  audioSource()->Stop();
  // Without this reset, PlayMusic(0) after music is turned on again could find the type unchanged
  // and return without starting anything.
  playType = -1;
}

void MusicManager::PlayMusicClip(const std::string& clipName) {
  const std::string path = "Sound/" + clipName;
  std::shared_ptr<engine::AudioClip> clip = engine::BuiltinResources::Current().LoadAudioClip(path);
  // Tested before the source is touched, so a missing clip or a disabled setting does not cut a
  // sound that is still playing.
  if (!SoundOn() || !clip) return;
  toolkit::AudioSource& source = *soundSource();
  source.Stop();
  source.clip = path;
  source.clipLength = clip->length;
  source.Play();
}

void MusicManager::StopAudio() {
  // playType is kept, so StartAudio can bring back the same kind of music.
  if (MusicOn()) changeState = 3;
}

void MusicManager::StartAudio() {
  if (!MusicOn()) return;
  // The clip is chosen and started anew, while the volume climbs from wherever the fade out left
  // it.
  changeState = 2;
  SetAudioSource();
}

// ---- template components ----

namespace {

// Which source last played a clip, shared by every PlayEffectSound.
std::map<std::string, engine::Handle<toolkit::AudioSource>, std::less<>>& PlaySource() {
  static std::map<std::string, engine::Handle<toolkit::AudioSource>, std::less<>> sources;
  return sources;
}
// Held sources belong to one run of the engine: a reset of the instances forgets them.
engine::ResetWithInstances resetPlaySource(&PlayEffectSound::ResetPlaySource);

void Silence(toolkit::AudioSource& source) {
  source.playOnAwake = false;
  source.Stop();
}

}  // namespace

void PlayEffectSound::ResetPlaySource() { PlaySource().clear(); }

void PlayEffectSound::Awake() { ResolvePath(gameObject(), audioPath, audio); }

void PlayEffectSound::Start() {
  toolkit::AudioSource* a = audio.Get();
  if (a == nullptr) return;
  if (!SoundOn()) {
    Silence(*a);
    return;
  }
  auto& sources = PlaySource();
  if (auto it = sources.find(a->clip); it != sources.end()) {
    // A clip still sounding from another source is not started again: of two effects with the same
    // clip begun together, one is heard. A source that has finished or is gone no longer blocks,
    // and the new one takes over its entry.
    if (toolkit::AudioSource* held = it->second.Get(); held && held->isPlaying()) return;
  }
  a->Play();
  sources[a->clip] = audio;
}

playSound::playSound() : VolCurve({{0, 0, 1, 1}, {0, 0, 1, 1}}) {}

void playSound::Describe(engine::Fields& f) {
  f.Name("playSound")
      .Handle(audio)
      .Field("delayTime", delayTime)
      .Field("changeVol", changeVol)
      .Field("bPlay", bPlay)
      .Field("addTime", addTime)
      .Field("Runtime", Runtime)
      .Field("Nowtime", Nowtime);
  engine::CurveField(f, "VolCurve", VolCurve);
}

void playSound::Start() {
  if (!audio) audio = engine::Handle<toolkit::AudioSource>(GetComponent<toolkit::AudioSource>());
  // If sounds are off at this point, FixedUpdate keeps trying and begins once they are turned on.
  if (delayTime == 0 && SoundOn()) Begin();
}

void playSound::FixedUpdate() {
  if (bPlay) return;
  ++addTime;
  // With delayTime 3 the sound begins on the third tick.
  if (addTime >= delayTime && SoundOn()) Begin();
}

void playSound::Begin() {
  // Set even when there is no source, which ends the waiting in FixedUpdate. Nowtime is taken here
  // so that Update's first step does not count the time before the start.
  bPlay = true;
  if (toolkit::AudioSource* a = audio.Get()) a->Play();
  Nowtime = engine::Time::Current().realtimeSinceStartup();
}

void playSound::Update() {
  if (!bPlay) return;
  // The curve is read before Runtime advances, so the first frame uses its value at 0.
  if (toolkit::AudioSource* a = audio.Get()) a->volume = VolCurve.Evaluate(Runtime);
  const float now = engine::Time::Current().realtimeSinceStartup();
  Runtime += now - Nowtime;
  Nowtime = now;
}

void IsCloseMusicScripts::Awake() {
  // Follows the sound setting, not the music one, and looks at it once: a later change does not
  // reach the source from here.
  if (SoundOn()) return;
  if (auto* a = GetComponent<toolkit::AudioSource>()) Silence(*a);
}

void PlayCGMusic::Start() {
  // With music off the source is merely not started, whereas PlayCGSound also stops it.
  if (!MusicOn()) return;
  if (auto* a = GetComponent<toolkit::AudioSource>()) a->Play();
}

void PlayCGSound::Start() {
  auto* a = GetComponent<toolkit::AudioSource>();
  if (a == nullptr) return;
  if (SoundOn()) {
    a->Play();
  } else {
    Silence(*a);
  }
}

// ---- the core's music port ----

namespace {

class MusicService : public core::MusicPort {
 public:
  void MusicUpdate() override { MusicManager::Instance().Update(engine::Time::Current().deltaTime()); }
  void PlayMusic(int32_t type) override { MusicManager::Instance().PlayMusic(type); }
  // Goes to the sound source and obeys the sound setting, despite the name of the method it calls.
  void PlaySound(const std::string& clip) override { MusicManager::Instance().PlayMusicClip(clip); }
  void ChangeMusic() override { MusicManager::Instance().ChangeMusic(); }
  void StopAudio() override { MusicManager::Instance().StopAudio(); }
  void StartAudio() override { MusicManager::Instance().StartAudio(); }
};

}  // namespace

void InstallMusic() {
  core::MusicPort::Install(std::make_shared<MusicService>());
  // The package's sound bundles are the client's built-in sounds: the interface sounds by name.
  if (engine::Engine* e = engine::Engine::CurrentOrNull(); e && !e->application().packageDir().empty()) {
    // Without an engine or a package folder only this step is skipped; the port and the component
    // types are installed all the same.
    const std::filesystem::path folder = e->application().packageDir() / "Sound";
    const int clips = e->resources().RegisterSoundBundles(folder);
    engine::log::Debug("built-in sounds: {} from {}", clips, folder.string());
  }
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  types.Register<toolkit::AudioSource>();
  types.Register<PlayEffectSound>();
  types.Register<playSound>();
  types.Register<IsCloseMusicScripts>();
  types.Register<PlayCGMusic>();
  types.Register<PlayCGSound>();
}

}  // namespace world
