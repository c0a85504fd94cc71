// Sound playback of the widget layer: an audio source with its clip, a click-sound component that
// plays on its object's click, and a press-scale component. Playback stays silent while the
// player's sound setting is off (the port below).
#pragma once

#include <memory>
#include <string>

#include "engine/object.h"

namespace toolkit {

// Whether the player's sound is on: the setting lives in the game core above. The client
// installs its setting; until then sound is on.
class SoundSwitch {
 public:
  virtual ~SoundSwitch() = default;
  virtual bool IsOn() { return true; }

  static SoundSwitch& Instance();
  // nullptr puts the default back.
  static void Install(std::shared_ptr<SoundSwitch> setting);
  static bool On() { return Instance().IsOn(); }
};

// A clip is named by its resource path ("Sound/buttonClick"); empty is no clip. Nothing is
// heard: a played clip counts as playing until it is stopped or, when it has a length and does
// not loop, until that much scaled time has passed.
class AudioSource : public engine::Cloneable<AudioSource> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("AudioSource")
        .Field("clip", clip)
        .Field("clipLength", clipLength)
        .Field("volume", volume)
        .Field("loop", loop)
        .Field("playOnAwake", playOnAwake);
  }
  void Awake() override;
  void Update() override;
  // Starts the clip from its beginning; nothing while sound is off or without a clip.
  void Play();
  void Stop() { playing = false; }
  bool isPlaying() const { return playing; }
  std::string clip;
  float clipLength = 0;  // seconds; 0 plays until stopped
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool playing = false;
  float time = 0;  // seconds into the clip
  int plays = 0;   // how often a clip was started
};

// Plays its clip when its object is clicked.
class PlaySound : public engine::Cloneable<PlaySound> {
 public:
  PlaySound();
  void Describe(engine::Fields& f) { f.Name("UIPlaySound"); }
  void Play();
  // The clip's name, the last part of its path.
  std::string ClipName() const;
  std::string clip;
  int plays = 0;

 private:
  void OnClickMessage(const engine::MessageArg&);
};

// Scales its object while pressed.
class ButtonScale : public engine::Cloneable<ButtonScale> {
 public:
  ButtonScale();
  void Describe(engine::Fields& f) { f.Name("UIButtonScale"); }
  void OnPress(bool pressed);
  glm::vec3 pressed{1.1f, 1.1f, 1.1f};
  glm::vec3 rest{1, 1, 1};

 private:
  void OnPressMessage(const engine::MessageArg&);
};

}  // namespace toolkit
