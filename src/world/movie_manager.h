// Story cutscenes: a movie template played by the sequencer, its role placeholders filled with
// models (the player's own look for "player_" names), cameras and layers switched while it plays
// and everything restored when it ends. At most one movie exists at a time.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "effects/activation_scripts.h"
#include "engine/animation.h"
#include "engine/renderers.h"
#include "fight/view/effect_scripts.h"

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/camera.h"
#include "engine/sequencer.h"
#include "engine/template_values.h"

namespace world {

class MoiveManager {
 public:
  static MoiveManager& Instance();

  void LoadMovie(const std::string& movieName, int32_t openRecord);
  void CloseMovie();
  void StopScene();
  void RemoveMoive();
  // The model shown for a placeholder name.
  std::string getPlayerModel(const std::string& obj) const;
  void PauseScene();
  void PlayScene();

  engine::Handle<engine::GameObject> movieObj;
  engine::Handle<engine::Cutscene> scene;
  bool isPlayCG = false;

 private:
  engine::Routine Loading(std::string movieName, int32_t openRecord);
  void PlaceModel(engine::GameObject& placeholder, const engine::GameObject& role);
  std::string movieName_;  // the movie the shown models were chosen for
};

// A role placeholder of a movie template.
class AddMovieModel : public engine::Cloneable<AddMovieModel> {
 public:
  std::string modelName;
  engine::Handle<engine::ActorTrackGroup> trackGroup;
  engine::Handle<engine::MultiActorTrackGroup> multiTrackGroup;
  // A template names the track groups by their objects' paths (below the placeholder, else
  // below the movie's root).
  void Describe(engine::Fields& f) {
    f.Name("AddMovieModel").Field("modelName", modelName);
    engine::RefField(f, "trackGroup", trackGroupAt_);
    engine::RefField(f, "multiTrackGroup", multiTrackGroupAt_);
    f.Handles(trackGroup, multiTrackGroup);
  }
  // The groups the template names, unless code set them.
  void TakeTrackGroups() {
    engine::TakeRef(trackGroup, trackGroupAt_, *this);
    engine::TakeRef(multiTrackGroup, multiTrackGroupAt_, *this);
  }

 private:
  engine::ObjectRef trackGroupAt_;
  engine::ObjectRef multiTrackGroupAt_;
};

// Opens a story talk when the movie starts.
class MoiveOpenTalk : public engine::Cloneable<MoiveOpenTalk> {
 public:
  int openStoryId = 0;
  void Describe(engine::Fields& f) { f.Name("MoiveOpenTalk").Field("openStoryId", openStoryId); }
  void Start() override;
};

// Shows an object once the main camera has passed a point on x.
class CamSetActive : public engine::Cloneable<CamSetActive> {
 public:
  int CamOverPos = 0;
  engine::Handle<engine::GameObject> Object;
  engine::Handle<engine::GameObject> CamObj;
  bool bPlay = false;
  std::string objectPath;  // the template's `Object`, below this object
  void Describe(engine::Fields& f) {
    f.Name("CamSetActive").Field("CamOverPos", CamOverPos).Field("Object", objectPath).Handles(Object, CamObj);
    f.Field("bPlay", bPlay);
  }
  void Awake() override;
  void Start() override;
  void Update() override;
};

// Matches a movie's interface camera to the game's.
class SetMovieUICam : public engine::Cloneable<SetMovieUICam> {
 public:
  engine::Handle<engine::Camera> camera;
  std::string cameraPath;  // the template's `camera`, below this object
  void Describe(engine::Fields& f) { f.Name("SetMovieUICam").Field("camera", cameraPath).Handle(camera); }
  void Awake() override;
  void Start() override;
};

// Plays a full-screen video.
class PlayCG : public engine::Cloneable<PlayCG> {
 public:
  std::string playName;
  void Describe(engine::Fields& f) { f.Name("PlayCG").Field("playName", playName); }
  void Start() override;
};

// Replays a role model's clip and an effect on cue from the template's events: the clips by
// name, the effect's particle systems, clip players and delayed showings, and a copy of an effect
// placed at one of the role's anchors with the role's marked parts playing the effect's clip.
class FXplay : public engine::Cloneable<FXplay> {
 public:
  // The clip each AniNames member selects, by value.
  static constexpr std::array<std::string_view, 12> kAniClips = {
      "stand00", "stand01", "run00", "attack1", "attack2", "skill1", "bruise01",
      "bruise02", "stun", "cheer01", "die00", "CG_fight"};

  FXplay();
  void Describe(engine::Fields& f) {
    f.Name("FXplay").Handles(roleObj, FXObj, effectObj);
    f.Field("roleObj", rolePath).Field("FXObj", fxPath).Field("effectObj", effectPath);
    f.Field("createEffectPos", createEffectPos).Field("createPosOffset", createPosOffset).Field("t", t);
    f.Field("playAni", playAni).Field("AniClipName", AniClipName).Field("selAniStr", selAniStr);
    f.Handles(FXObjC, effectObjC, RoleMetaAnim, AllParticleSys, Allanimation, AllSetActive, Roleanimation,
              roleMeshAnimList);
  }
  void Awake() override;
  void Update() override;

  void PlayRoleAnimations();
  void PlayAnimations();
  void PlayParticlesys();
  void PlayAllSetActive();
  void DoAnim(engine::Animation* doanim);

  engine::Handle<engine::GameObject> roleObj, FXObj, effectObj;
  std::string rolePath, fxPath, effectPath;  // the template's objects, below this object
  engine::Handle<fightview::FXResDestroy> FXObjC, effectObjC;
  // An effectPos value: self 0, head 1, ... weapon3 16 (the role anchors' order).
  int32_t createEffectPos = 0;
  glm::vec3 createPosOffset{0.0f};
  int32_t t = 0;
  std::string playAni;
  std::vector<std::string> strAniNames{kAniClips.begin(), kAniClips.end()};
  std::string AniClipName;
  // An AniNames value, 0 to 11.
  int32_t selAniStr = 0;
  engine::Handle<engine::Animation> RoleMetaAnim;
  std::vector<engine::Handle<engine::ParticleSystem>> AllParticleSys;
  std::vector<engine::Handle<engine::Animation>> Allanimation;
  std::vector<engine::Handle<effects::SetActive>> AllSetActive;
  engine::Handle<engine::Animation> Roleanimation;
  std::vector<engine::Handle<engine::Animation>> roleMeshAnimList;

 private:
  void PlayRoleClip(const std::string& name);
  // The templates' cue events; "DoAnim" names, below this object, the clip player to take.
  void DoAnimMessage(const engine::MessageArg& arg);
};

// The core's cutscene port served by the manager, and the movie components' types.
void InstallCutscenes();

}  // namespace world
