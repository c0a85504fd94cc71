// The walkable main city's controller, on the city control object. It owns the city's cameras and
// on-screen controls and turns touches into the player's movement: the joystick turns, moves and
// stops the player; a drag orbits the camera round the player; the camera stays on the near side
// of walls and the player's model fades as the camera closes in; a tap on another player's model
// asks the server for that player's profile; a script can walk the player to a numbered task
// point and be called on arrival; after every frame the follower hero keeps up. It also builds the
// player's model, ride and follower (city_player_models.cpp) and places the city's NPCs and other
// players (city_population.cpp).
//
// The control object's own children stand for the references a scene editor would set; Awake
// finds them by name: "Pivot/CityCamera" (the city camera; its parent is the orbit pivot),
// "CityUICamera", "PlayerAgent", "Follower" (the follower's state and agent), "Ride",
// "ScenePlayer", "showplayer" (one child per showcase slot) and "UIControl" (the joystick).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera.h"
#include "engine/object.h"
#include "ui/visual_scripts.h"
#include "world/city_joystick.h"
#include "world/city_navigation.h"
#include "world/city_player_state.h"

namespace world {

class CityPlayerControl final : public engine::Cloneable<CityPlayerControl> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("CityPlayerControl").Field("distance", distance).Field("changeAlphaDis", changeAlphaDis)
        .Field("allClearDis", allClearDis).Field("lookPointHight", lookPointHight)
        .Field("playerTaskDis", playerTaskDis).Field("startSpeed", startSpeed).Field("addSpeed", addSpeed);
    f.Handles(joystick, PlayerAgent, Player, NPC, Ride, RideObj, bindCamera, cityObj, playerObj, ControlCanvas,
              TitleColor, ScenePlayer, CityUICamera, movePos, taskPos, showplayer, uiControlObj);
  }

  engine::Handle<CityJoystick> joystick;
  bool isStartMove = false;
  glm::vec3 InitCameraDir{0.0f};
  glm::vec3 InitRota{0.0f};
  glm::vec3 Rota{0.0f};
  engine::Handle<NavMeshAgent> PlayerAgent;
  engine::Handle<CityPlayerState> Player;
  engine::Handle<CityPlayerState> NPC;
  engine::Handle<CityPlayerState> Ride;
  engine::Handle<engine::GameObject> RideObj;
  float distance = 2;
  engine::Handle<engine::Camera> bindCamera;
  float PforCameraDis = 0;
  float changeAlphaDis = 2;
  float allClearDis = 0.5f;
  float CameramoveAge = 10;
  float CameramoveNum = 0.3f;
  float ZoomVal = 1;
  engine::Handle<engine::GameObject> cityObj;
  int heroResourceID = 0;
  engine::Handle<engine::GameObject> playerObj;
  engine::Handle<engine::GameObject> ControlCanvas;
  engine::Handle<ui::FontColorManager> TitleColor;
  engine::Handle<engine::GameObject> ScenePlayer;
  float lookPointHight = 1;
  engine::Handle<engine::Camera> CityUICamera;
  bool moveTarget = false;
  engine::Handle<engine::GameObject> movePos;
  float playerTaskDis = 3;
  float startSpeed = 5;
  float addSpeed = 12;
  float startTime = 0;
  std::function<void()> taskCallback;
  std::vector<engine::Handle<engine::GameObject>> taskPos;
  glm::vec3 target{0.0f};
  engine::Handle<engine::GameObject> showplayer;
  float fps = 0;
  int fpsCount = 0;
  std::string fpsText;
  float speed = 0;
  bool isRun = false;
  engine::Handle<engine::GameObject> uiControlObj;

  CityPlayerControl();

  // Class-wide: the city NPCs and the task NPC (city_population.cpp).
  static std::vector<engine::Handle<engine::GameObject>>& npcObjList();
  static engine::Handle<engine::GameObject>& taskNpc();

  // ---- control ----
  void SetRole();
  void StartMove();
  void OnMove(const glm::vec2& vec);
  void EndMove();
  void OnDrag(const glm::vec2& delta);
  // The tap at the engine's pointer.
  void OnClick();
  void GetCameraDis();
  void PlayerStop();
  void SetTaskPos(engine::GameObject* city);
  bool CheckTaskPos(int pos, std::function<void()> callback);
  void HideHandler(bool state);
  engine::GameObject* UIControlObj();

  // ---- the player's models (city_player_models.cpp) ----
  void CreateMine();
  void CreateMineHero(const std::string& modelName);
  void CrateRide(int ride);
  void CreateRideModel(const std::string& modelName);
  void AddFollow(int follow);

  // ---- NPCs and other players (city_population.cpp) ----
  void CreateCityNpc();
  engine::Routine CreateTaskNpc(int id);
  void CreatPlayer();
  void CreatShowPlayer();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetPlayerMotion(bool running);
  bool HasRide() const;
  engine::Transform* Pivot() const;
  void SetFade(float alpha);
  // The stick held: the agent walks where the model faces (the walk along the stick is ours).
  void WalkAlongStick();
  void StepTaskWalk(float dt);
  void StepFollower(float dt);
  // The toolkit's "OnDrag" (a glm::vec2) and "OnClick" on the control's touch area.
  void DragMessage(const engine::MessageArg& arg);
  glm::vec2 stick_{0.0f};
  int taskPoint_ = 0;
};

}  // namespace world
