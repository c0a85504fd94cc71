// Story cutscenes: a movie template played by the sequencer, its role placeholders filled with
// models (the player's own look for "player_" names), cameras and layers switched while it plays
// and everything restored when it ends. At most one movie exists at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/camera.h"
#include "engine/sequencer.h"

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
  void Describe(engine::Fields& f) {
    f.Name("AddMovieModel").Field("modelName", modelName).Handles(trackGroup, multiTrackGroup);
  }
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
  void Describe(engine::Fields& f) {
    f.Name("CamSetActive").Field("CamOverPos", CamOverPos).Handles(Object, CamObj).Field("bPlay", bPlay);
  }
  void Start() override;
  void Update() override;
};

// Matches a movie's interface camera to the game's.
class SetMovieUICam : public engine::Cloneable<SetMovieUICam> {
 public:
  engine::Handle<engine::Camera> camera;
  void Describe(engine::Fields& f) { f.Name("SetMovieUICam").Handle(camera); }
  void Start() override;
};

// Plays a full-screen video.
class PlayCG : public engine::Cloneable<PlayCG> {
 public:
  std::string playName;
  void Describe(engine::Fields& f) { f.Name("PlayCG").Field("playName", playName); }
  void Start() override;
};

// The core's cutscene port served by the manager, and the movie components' types.
void InstallCutscenes();

}  // namespace world
