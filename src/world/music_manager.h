// The background music and the interface sounds. One track plays at a time, chosen by what the
// player is doing, and a change fades the old track out before the new one fades in. Music and
// sounds obey the device's settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/curve.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "toolkit/audio.h"

namespace world {

class MusicManager {
 public:
  static MusicManager& Instance();

  // The music wanted: -1 none, 0 city, 1 fight, any other value login.
  void PlayMusic(int32_t type);
  // The fade, once a frame with the frame's length in seconds.
  void Update(float deltaTime);
  // After the device settings changed: city music when music is on, silence when off.
  void ChangeMusic();
  // An interface sound from "Sound/<name>"; a new one cuts the one before.
  void PlayMusicClip(const std::string& clipName);
  void StopAudio();
  void StartAudio();

  toolkit::AudioSource* audioSource();
  toolkit::AudioSource* soundSource();
  int32_t playType = -1;
  int32_t changeState = 0;  // 0 steady, 1 fading out before a switch, 2 fading in, 3 fading out
  float maxVolume = 1;
  std::shared_ptr<engine::AudioClip> cityMusic;
  std::shared_ptr<engine::AudioClip> loginMusic;
  std::vector<std::shared_ptr<engine::AudioClip>> fightMusic;

 private:
  void SetAudioSource();
  // The carriers are the manager's own; a scene cleared under them gets them made again.
  void EnsureCarriers();

  engine::Handle<engine::GameObject> musicManager, soundManager;
  engine::Handle<toolkit::AudioSource> music_, sound_;
};

// Sound components that effect, cutscene and scene templates carry.
class PlayEffectSound : public engine::Cloneable<PlayEffectSound> {
 public:
  engine::Handle<toolkit::AudioSource> audio;
  std::string audioPath;  // the template's `audio`, below this object
  void Describe(engine::Fields& f) { f.Name("PlayEffectSound").Field("audio", audioPath).Handle(audio); }
  void Awake() override;
  void Start() override;
  static void ResetPlaySource();
};

// Starts its source after a number of fixed-rate ticks and shapes its volume over the real seconds
// since the start.
class playSound : public engine::Cloneable<playSound> {
 public:
  playSound();
  engine::Handle<toolkit::AudioSource> audio;
  int delayTime = 0;
  engine::Curve VolCurve;
  bool changeVol = false;
  bool bPlay = false;
  int addTime = 0;
  float Runtime = 0;
  float Nowtime = 0;
  void Describe(engine::Fields& f);
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Begin();
};

class IsCloseMusicScripts : public engine::Cloneable<IsCloseMusicScripts> {
 public:
  void Describe(engine::Fields& f) { f.Name("IsCloseMusicScripts"); }
  void Awake() override;
};

class PlayCGMusic : public engine::Cloneable<PlayCGMusic> {
 public:
  void Describe(engine::Fields& f) { f.Name("PlayCGMusic"); }
  void Start() override;
};

class PlayCGSound : public engine::Cloneable<PlayCGSound> {
 public:
  void Describe(engine::Fields& f) { f.Name("PlayCGSound"); }
  void Start() override;
};

// The music port of the game core, served by the manager, and the sound components' types.
void InstallMusic();

}  // namespace world
