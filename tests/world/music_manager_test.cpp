// The music's fades, track choice and settings, the interface sound, and the template sound
// components, on the simulated clock.
#include "world/music_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/common_fun_manager.h"
#include "core/look.h"
#include "core/subsystem_ports.h"
#include "engine/builtin_resources.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "resources/texture_factory.h"

namespace world {
namespace {

// The manager is fed ready-loaded tracks from the texture factory's sound cache and is moved on by
// calling its Update directly, so each fade can be worked out frame by frame. A request for
// another track sets a fade state, the update lowers the volume, switches the clip at silence and
// raises it again, and the tests read the clip, volume and state from the source. The component
// tests step the engine instead, because those components live on scene objects. The sound setting
// and the alternate-look flag are shared by the whole process, so the constructor sets the one and
// the destructor clears the other.
class MusicTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  MusicManager& mm = MusicManager::Instance();

  MusicTest() {
    auto& tf = resources::TextureFactory::Instance();
    for (const char* n : {"BGM1", "BGM2", "BGM3", "BGM4", "BGM5", "login", "BGMChangeGame"}) {
      auto entry = std::make_shared<resources::TextureFactory::CachedSound>();
      entry->asset = std::make_shared<engine::AudioClip>(n);
      entry->state = resources::kLoaded;
      tf.soundclips[n] = entry;
    }
    SetSound(true);
  }
  ~MusicTest() override {
    core::ChangeGameFlag() = false;
  }
  // All seven entries are reset to 0 first, so no other setting from an earlier test can play a
  // part.
  static void SetSound(bool on) {
    auto& s = *core::CommonFunManager::Instance().globalSetting;
    s.setting.assign(7, 0);
    s.setting[core::GlobalSetting::Sound] = on ? 1 : 0;
  }
  toolkit::AudioSource& music() { return *mm.audioSource(); }
  // Frames of a tenth of a second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) mm.Update(0.1f);
  }
};

TEST_F(MusicTest, SwitchesFadeOutThenInAndTheSameTypeGoesOn) {
  mm.PlayMusic(2);  // silent: at once, fading in from the source's volume
  EXPECT_EQ(music().clip, "login");
  EXPECT_EQ(mm.changeState, 2);
  // Starts the fade at a known point. Each frame adds 1.5 x 0.1 = 0.15, so six frames reach 0.9
  // and the seventh is held at 1. State 2 means fading in, 1 fading out and 0 no fade.
  music().volume = 0;
  Frames(7);  // 1.5 per second: full after two thirds of a second
  EXPECT_EQ(mm.changeState, 0);
  EXPECT_FLOAT_EQ(music().volume, 1);
  const int plays = music().plays;
  mm.PlayMusic(2);
  // Asking for the type that is already on must not start the track again.
  EXPECT_EQ(music().plays, plays);

  mm.PlayMusic(0);  // playing: fade out first
  EXPECT_EQ(mm.changeState, 1);
  EXPECT_EQ(music().clip, "login");
  mm.PlayMusic(1);  // asked again during the fade: the last one asked for starts
  // Six frames down from full volume leave 1 - 0.9 = 0.1, so the old track is still fading.
  Frames(6);
  EXPECT_EQ(mm.changeState, 1);
  Frames(1);  // silent: the switch and the fade-in start in the same frame
  EXPECT_EQ(mm.changeState, 2);
  EXPECT_EQ(music().clip.substr(0, 3), "BGM");
  EXPECT_NE(music().clip, "BGM1");
  // The seventh frame reaches silence and at once adds the first step of the new fade, 0.15.
  EXPECT_NEAR(music().volume, 0.15f, 1e-5);

  mm.StopAudio();
  // One frame would do from 0.15; the rest check that the volume stays at 0 and no new fade
  // begins.
  Frames(7);
  EXPECT_EQ(mm.changeState, 0);
  EXPECT_EQ(music().volume, 0);
  EXPECT_TRUE(music().isPlaying());  // silent, still playing
}

TEST_F(MusicTest, FightTracksAreDrawnAgainAfterAnotherType) {
  std::set<std::string> seen;
  // Forty draws make a missed track very unlikely: with four equally likely tracks the chance is
  // about 4 x 0.75^40, or 1 in 25,000.
  for (int i = 0; i < 40; ++i) {
    mm.PlayMusic(1);
    // The fade-out takes at most seven frames, so after eight the new clip is on.
    Frames(8);
    seen.insert(music().clip);
    mm.PlayMusic(0);
    Frames(8);
    EXPECT_EQ(music().clip, "BGM1");
  }
  EXPECT_EQ(seen, (std::set<std::string>{"BGM2", "BGM3", "BGM4", "BGM5"}));
}

TEST_F(MusicTest, SettingsAndTheAlternateLook) {
  mm.PlayMusic(1);
  SetSound(false);
  mm.PlayMusic(0);  // music off: only stops
  EXPECT_FALSE(music().isPlaying());
  // The refused request leaves the type as it was; only ChangeMusic sets it to -1, for no music.
  EXPECT_EQ(mm.playType, 1);
  mm.ChangeMusic();
  EXPECT_EQ(mm.playType, -1);
  SetSound(true);
  mm.ChangeMusic();  // on again: city music, even in a fight
  EXPECT_EQ(mm.playType, 0);
  EXPECT_EQ(music().clip, "BGM1");

  // The held clips are dropped so that each type has to choose its track again, this time under
  // the alternate look.
  MusicManager::Instance().cityMusic.reset();
  mm.fightMusic.clear();
  mm.loginMusic.reset();
  core::ChangeGameFlag() = true;
  for (int type : {2, 1, 0}) {
    mm.PlayMusic(type);
    Frames(8);
    EXPECT_EQ(music().clip, "BGMChangeGame") << type;
  }
}

TEST_F(MusicTest, InterfaceSoundsCutEachOtherAndMissingOnesPlayNothing) {
  auto clip = [](const char* name, float length) {
    auto c = std::make_shared<engine::AudioClip>(name);
    c->length = length;
    return c;
  };
  engine::BuiltinResources::Current().RegisterClip("Sound/tinkle", clip("tinkle", 0.5f));
  engine::BuiltinResources::Current().RegisterClip("Sound/click", clip("click", 0.2f));
  // A built-in blob of that path is no sound.
  engine::BuiltinResources::Current().RegisterData("Sound/blob", "clip");
  mm.PlayMusicClip("tinkle");
  toolkit::AudioSource& sound = *mm.soundSource();
  EXPECT_EQ(sound.clip, "Sound/tinkle");
  EXPECT_FLOAT_EQ(sound.clipLength, 0.5f);
  // An entry that cannot be played as a sound leaves the current one alone, and so does an unknown
  // name; the source is touched only once a clip has been found.
  mm.PlayMusicClip("blob");
  EXPECT_EQ(sound.clip, "Sound/tinkle");
  mm.PlayMusicClip("nothing");
  EXPECT_EQ(sound.clip, "Sound/tinkle");
  EXPECT_TRUE(sound.isPlaying());
  SetSound(false);
  mm.PlayMusicClip("click");
  EXPECT_EQ(sound.clip, "Sound/tinkle");
  SetSound(true);
  mm.PlayMusicClip("click");
  EXPECT_EQ(sound.clip, "Sound/click");
  // Only the tinkle and the second click count. The blob, the unknown name and the click with
  // sound off started nothing.
  EXPECT_EQ(sound.plays, 2);
}

// The package's sound bundles are the built-in sounds: the private line's and the buttons'.
TEST(MusicPackageTest, ThePackagesSoundBundlesAreTheBuiltInSounds) {
  // This test uses a plain TEST because its engine needs the package folder as it is built, which
  // the fixture's engine does not set.
  engine::EngineOptions options;
  options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
  engine::Engine engine(options);
  InstallMusic();
  auto& res = engine::BuiltinResources::Current();
  ASSERT_TRUE(res.LoadAudioClip("Sound/tinkle"));
  EXPECT_GT(res.LoadAudioClip("Sound/tinkle")->length, 0.0f);
  EXPECT_TRUE(res.LoadAudioClip("Sound/buttonClick"));
  EXPECT_TRUE(res.LoadAudioClip("Sound/BGM1"));
  EXPECT_FALSE(res.LoadAudioClip("Sound/buttonclick")) << "clips go by their asset names";
  auto& setting = *core::CommonFunManager::Instance().globalSetting;
  setting.setting.assign(7, 0);
  setting.setting[core::GlobalSetting::Sound] = 1;
  core::Music().PlaySound("tinkle");
  toolkit::AudioSource& sound = *MusicManager::Instance().soundSource();
  EXPECT_EQ(sound.clip, "Sound/tinkle");
  EXPECT_TRUE(sound.isPlaying());
  // One second of frames has to be longer than the tinkle for this to hold.
  for (int i = 0; i < 10; ++i) engine.StepFrame(0.1f);
  EXPECT_FALSE(sound.isPlaying()) << "a sound ends after its length";
  // There is no fixture here to tidy up, so the test itself drops the singletons that it filled.
  engine::ResetAllInstancesForTests();
}

TEST_F(MusicTest, TheCorePortReachesTheManager) {
  InstallMusic();
  core::Music().PlayMusic(2);
  EXPECT_EQ(music().clip, "login");
  core::Music().ChangeMusic();
  EXPECT_EQ(mm.playType, 0);
}

// A template-made object with a source and one sound component.
template <class C>
toolkit::AudioSource* Carrier(const std::string& clip, bool onAwake = true) {
  auto root = engine::GameObject::CreateTemplate("fx");
  auto* a = root->AddComponent<toolkit::AudioSource>();
  a->clip = clip;
  a->playOnAwake = onAwake;
  root->AddComponent<C>();
  // Only PlayEffectSound gets its source through a handle. The constexpr test keeps this line from
  // being compiled for the other components, so they need no such member.
  if constexpr (std::is_same_v<C, PlayEffectSound>) root->GetComponent<C>()->audio = engine::Handle<toolkit::AudioSource>(a);
  engine::GameObject* g = engine::Instantiate(*root);
  return g->GetComponent<toolkit::AudioSource>();
}

TEST_F(MusicTest, EffectSoundsAreNotLayeredOverThemselves) {
  toolkit::AudioSource* first = Carrier<PlayEffectSound>("hit", false);
  toolkit::AudioSource* second = Carrier<PlayEffectSound>("hit", false);
  engine.StepFrame(0.1f);
  EXPECT_TRUE(first->isPlaying());
  // Both start in the same frame with the same clip, and the second stays silent while the first
  // is heard.
  EXPECT_FALSE(second->isPlaying());
  // Stopping the first frees the clip, so a third carrier may play it.
  first->Stop();
  toolkit::AudioSource* third = Carrier<PlayEffectSound>("hit", false);
  engine.StepFrame(0.1f);
  EXPECT_TRUE(third->isPlaying());
  SetSound(false);
  toolkit::AudioSource* off = Carrier<PlayEffectSound>("other", true);
  engine.StepFrame(0.1f);
  EXPECT_FALSE(off->isPlaying());
  // With sound off the source's own start-up flag is cleared too, or it could still start without
  // the component.
  EXPECT_FALSE(off->playOnAwake);
}

TEST_F(MusicTest, CutsceneAndClosingComponentsFollowTheirSetting) {
  SetSound(false);
  toolkit::AudioSource* closed = Carrier<IsCloseMusicScripts>("x", true);
  // Checked before any frame, so the flag has to be cleared while the copy is being made.
  EXPECT_FALSE(closed->playOnAwake);
  toolkit::AudioSource* cgSound = Carrier<PlayCGSound>("y", false);
  toolkit::AudioSource* cgMusic = Carrier<PlayCGMusic>("z", false);
  engine.StepFrame(0.1f);
  EXPECT_FALSE(cgSound->isPlaying());
  EXPECT_FALSE(cgMusic->isPlaying());
  SetSound(true);
  // New carriers are made after the setting changes, since the components read it when they start.
  cgSound = Carrier<PlayCGSound>("y", false);
  cgMusic = Carrier<PlayCGMusic>("z", false);
  engine.StepFrame(0.1f);
  EXPECT_TRUE(cgSound->isPlaying());
  EXPECT_TRUE(cgMusic->isPlaying());
}

}  // namespace
}  // namespace world

namespace world {
namespace {

TEST_F(MusicTest, DelayedSoundStartsOnItsTickAndFollowsItsVolumeCurve) {
  auto root = engine::GameObject::CreateTemplate("fx");
  auto* a = root->AddComponent<toolkit::AudioSource>();
  a->clip = "whoosh";
  auto* p = root->AddComponent<playSound>();
  p->delayTime = 10;
  // Both keys have slope 1, so the curve is a straight line and the volume equals the time since
  // the start: 0.5 after half a second.
  p->VolCurve = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
  engine::GameObject* g = engine::Instantiate(*root);
  playSound* ps = g->GetComponent<playSound>();
  int frames = 0;
  // The limit of 100 frames turns a sound that fails to start into a failed check instead of an
  // endless loop.
  while (!ps->bPlay && frames < 100) {
    engine.StepFrame(0.05f);
    ++frames;
  }
  ASSERT_TRUE(ps->bPlay);
  EXPECT_EQ(ps->addTime, 10);
  EXPECT_TRUE(g->GetComponent<toolkit::AudioSource>()->isPlaying());
  for (int i = 0; i < 10; ++i) engine.StepFrame(0.05f);
  EXPECT_NEAR(ps->Runtime, 0.5f, 0.06f);
  // The volume may lag the running time by one frame of 0.05, hence 0.45 with a margin that covers
  // both values.
  EXPECT_NEAR(g->GetComponent<toolkit::AudioSource>()->volume, 0.45f, 0.06f);

  playSound fresh;  // a new component's curve: two keys at 0, value 0
  ASSERT_EQ(fresh.VolCurve.length(), 2);
  // A time beyond the last key gives that key's value, so an unset curve means silence.
  EXPECT_EQ(fresh.VolCurve.Evaluate(3), 0);
}

}  // namespace
}  // namespace world
