#include "toolkit/audio.h"


namespace toolkit {

std::function<bool()>& SoundSwitch::IsOn() {
  static std::function<bool()> hook;
  return hook;
}

void AudioSource::Play() {
  playing = false;
  if (clip.empty() || !SoundSwitch::On()) return;
  playing = true;
  ++plays;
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
