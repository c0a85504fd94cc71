/*
 * Keeps the play state of sounds: a source advances its own clock in Update, while a click sound
 * only counts and logs its start. Both ask SoundSwitch::On at the moment of starting, so turning
 * the setting off does not end a source that is already playing. The click and press components
 * are driven by messages they register in their constructors.
 */
#include "toolkit/audio.h"

#include <cmath>

#include "engine/port_default.h"
#include "engine/log.h"
#include "engine/time.h"


namespace toolkit {

SoundSwitch& SoundSwitch::Instance() { return engine::PortSlot<SoundSwitch>::Get(); }

void SoundSwitch::Install(std::shared_ptr<SoundSwitch> setting) { engine::PortSlot<SoundSwitch>::Put(std::move(setting)); }

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (!playing) return;
  time += engine::Time::Current().deltaTime();
  if (clipLength <= 0) return;
  if (loop) {
    // fmod keeps the overshoot: a 2 s clip at 2.1 s goes on at 0.1 s.
    time = std::fmod(time, clipLength);
  } else if (time >= clipLength) {
    playing = false;
  }
}

void AudioSource::Play() {
  // Cleared before the check, so a refused Play still ends the clip that was running.
  playing = false;
  time = 0;
  if (clip.empty() || !SoundSwitch::On()) return;
  playing = true;
  ++plays;
  engine::log::Debug("sound started: {}", clip);
}

PlaySound::PlaySound() {
  RegisterMessage("OnClick", &PlaySound::OnClickMessage);
}
void PlaySound::OnClickMessage(const engine::MessageArg&) {
  if (enabled()) Play();
}

void PlaySound::Play() {
  if (clip.empty() || !SoundSwitch::On()) return;
  ++plays;
  engine::log::Debug("sound started: {}", clip);
}

std::string PlaySound::ClipName() const {
  size_t slash = clip.rfind('/');
  return slash == std::string::npos ? clip : clip.substr(slash + 1);
}

ButtonScale::ButtonScale() { RegisterMessage("OnPress", &ButtonScale::OnPressMessage); }
void ButtonScale::OnPressMessage(const engine::MessageArg& arg) {
  if (const bool* down = std::any_cast<bool>(&arg); down && enabled()) OnPress(*down);
}

void ButtonScale::OnPress(bool down) { transform().SetLocalScale(down ? pressed : rest); }

}  // namespace toolkit
