// The animation state of a city model and its head title. A CityPlayerState sits on the player's
// model, ride and follower and on other players' models; a CityNpc on each city NPC. Each frame a
// state component keeps the clip of its current state playing, and both keep their head title
// over the model (1.7 above it) on the orthographic title camera, scaled by the model's depth in
// the city camera and hidden when far. The owner sets the state; the component never changes it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/object.h"
#include "ui/controls/head_titles.h"
#include "world/city_navigation.h"

namespace world {

enum class PlayerState : int { stand = 0, run = 1, ridestand = 2, ridemove = 3, motionless = 4 };

// Finds the animation of a model (on it, or the first below it).
engine::Animation* ModelAnimation(engine::GameObject& model);
// Binding a model: its run and stand clips at half their speed, "stand01" the default clip.
engine::Animation* BindModelAnimation(engine::GameObject& model);
// What a head title was last placed from (the model's world position, the versions of the title
// parent's and the two cameras' placements) and what it was given. Placing again from the same
// gives the same, so it is skipped while the title keeps what it was given.
struct TitlePlacement {
  glm::vec3 model{std::numeric_limits<float>::quiet_NaN()};
  uint64_t parent = 0, camera = 0, titleCamera = 0;
  glm::vec3 localPosition{0.0f}, localScale{0.0f};
  bool shown = false;
  bool operator==(const TitlePlacement&) const = default;
};
// The head title over `model`: placed for the city controller's cameras; left where it is without
// a controller.
void PlaceHeadTitle(const engine::Transform& model, engine::GameObject& titleObj, glm::vec3& modelScale,
                    TitlePlacement& placed);
// A follower's title: UI text 1231 with "{0}" the owner's name and "{1}" the hero's name.
std::string FollowerTitle(const std::string& ownerName, int heroID);
// The role model key of a role-resource row; `fallback` without the row.
std::string RoleKey(int resourceID, const std::string& fallback);
// The model under `holder` that the state's animation belongs to (the holder's child it sits in).
engine::GameObject* ModelUnder(engine::GameObject& holder, engine::Animation* ani);

class CityPlayerState;
// Replaces the follower model of `f` with hero `follow`'s (-1 only removes it), five units behind,
// titled after `ownerName`; `unitScale` sets the new model's local scale to 1.
void ReplaceFollower(CityPlayerState& f, int follow, const std::string& ownerName, bool unitScale);

class CityPlayerState : public engine::Cloneable<CityPlayerState> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("CityPlayerState").Field("MoveSpeed", MoveSpeed).Field("roleType", roleType);
    f.Handles(roleAni, agent, titleObj, title);
  }

  engine::Handle<engine::Animation> roleAni;
  std::array<std::string, 4> playerAniStr{"stand01", "run00", "", ""};
  std::array<std::string, 2> roleAniStr{"stand01", "run00"};
  std::array<std::string, 2> rideAniStr{"stand01", "run00"};
  PlayerState currState = PlayerState::stand;
  float MoveSpeed = 7;
  engine::Handle<NavMeshAgent> agent;
  int roleType = 0;
  engine::Handle<engine::GameObject> titleObj;
  engine::Handle<ui::HeadTitle> title;
  glm::vec3 modelScale{1.0f};
  TitlePlacement titlePlaced;

  void SetAni(engine::GameObject& model);
  void SetPlayerTitle(const std::string& name, int titleid);
  void ChangeState(PlayerState state) { currState = state; }
  PlayerState CurrSate() const { return currState; }
  void SetPlayerRideAni(engine::GameObject& model);
  bool IsPlayingAni(int state) const;
  void ChangeAni(int state);
  // Destroys the head title, if any.
  void DropTitle();

  void Update() override;

 private:
  // The clip of `state` in the list this role type plays from (`starting` picks the start list of
  // a ride); empty when the state has none.
  const std::string& Clip(int state, bool starting) const;
};

class CityNpc : public engine::Cloneable<CityNpc> {
 public:
  void Describe(engine::Fields& f) { f.Name("CityNpc").Handles(roleAni, titleObj, title); }
  engine::Handle<engine::Animation> roleAni;
  engine::Handle<engine::GameObject> titleObj;
  engine::Handle<ui::HeadTitle> title;
  glm::vec3 modelScale{1.0f};
  TitlePlacement titlePlaced;

  void SetAni(engine::GameObject& model) { roleAni = engine::Handle<engine::Animation>(BindModelAnimation(model)); }
  void SetTitle(const std::string& name, const std::string& titleid);

  void Update() override;
};

// The state of a player's model (own or another's): role type 1, speed 10, walked by `agent`,
// its animation bound.
CityPlayerState* AddPlayerModelState(engine::GameObject& model, const engine::Handle<NavMeshAgent>& agent);

// The follower rule shared by the player's and other players' followers: it starts running at
// `distance` + 2 or more, closes in a little slower, and stands again at `distance` or nearer.
void StepFollowerOf(CityPlayerState& follower, NavMeshAgent& ownerAgent, engine::GameObject* ownerModel,
                    float distance, float dt, float& speed, bool& isRun);

}  // namespace world
