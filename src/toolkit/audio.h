// Sound playback of the widget layer: an audio source with its clip, a click-sound component that
// plays on its object's click, and a press-scale component. Playback stays silent while the
// player's sound setting is off (the hook below; unset means on).
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace toolkit {

struct SoundSwitch {
  // Whether the player's sound is on; the client installs its setting.
  static std::function<bool()>& IsOn();
  static bool On() { return !IsOn() || IsOn()(); }
};

// A clip is named by its resource path ("Sound/buttonClick"); empty is no clip.
class AudioSource : public engine::Cloneable<AudioSource> {
 public:
  void Describe(engine::Fields& f) { f.Name("AudioSource"); }
  // Starts the clip from its beginning; nothing while sound is off or without a clip.
  void Play();
  void Stop() { playing = false; }
  std::string clip;
  bool playing = false;
  float volume = 1;
  int plays = 0;  // how often a clip was started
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
