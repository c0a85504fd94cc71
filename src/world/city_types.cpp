/*
 * Registers the component types that city templates may name, so they can be created from their
 * type names; calling it again changes nothing.
 */
#include "world/city_types.h"

#include "engine/camera.h"
#include "engine/object_template.h"
#include "engine/physics.h"
#include "world/city_joystick.h"
#include "world/city_navigation.h"
#include "world/city_player_control.h"
#include "world/city_player_state.h"
#include "world/city_scene_player.h"

namespace world {
namespace {

// Runs over the types in the order given. Each is default-constructed once just to ask for its
// name.
template <class... T>
void RegisterEach() {
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  ((types.Contains(T().TypeName()) ? void() : types.Register<T>()), ...);
}

}  // namespace

void RegisterCityTypes() {
  RegisterEach<engine::Camera, engine::BoxCollider, CityWalkGrid, NavMeshAgent, CityJoystick, CityPlayerState,
               CityNpc, CityPlayerControl, SceneplayerManager>();
}

}  // namespace world
