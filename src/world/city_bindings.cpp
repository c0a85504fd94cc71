/*
 * Exposes the city's objects to scripts: the joystick, the model states, the player controller,
 * the scene player manager and the game manager's city entry. Each entry is a small lambda that
 * forwards to the C++ object, so the game rules stay in the classes themselves. Script callbacks
 * are the exception: they are wrapped here before the controller stores them.
 */
#include "world/city_bindings.h"

#include "core/game_manager.h"
#include "core/subsystem_ports.h"
#include "engine/log.h"
#include "script/class.h"
#include "script/ref.h"
#include "world/city_player_control.h"
#include "world/city_scene_player.h"

namespace world {

void DescribeCityScript() {
  // The initialiser of a function-local static runs once, even if several threads arrive together,
  // so repeated calls do not describe the classes twice.
  static const bool done = [] {
    // The fingers on the city's controls: the joystick's touches, a drag on the touch area and a
    // tap on what the city camera sees.
    using J = CityJoystick;
    script::Class<J>("CityJoystick")
        .base<engine::Component>()
        .method("TouchDown", [](J& j, glm::vec2 screen) { j.TouchDown(screen); })
        .method("TouchMove", [](J& j, glm::vec2 screen) { j.TouchMove(screen); })
        .method("TouchUp", [](J& j) { j.TouchUp(); });

    // The animation state of a city model, for a script that asks what the player's model,
    // ride and follower are doing.
    {
      // The values come from the C++ enumerators, so a script can compare them with the number
      // that CurrSate returns.
      script::Enum states("PlayerState");
      for (auto [name, value] : {std::pair{"stand", PlayerState::stand}, {"run", PlayerState::run},
                                 {"ridestand", PlayerState::ridestand}, {"ridemove", PlayerState::ridemove},
                                 {"motionless", PlayerState::motionless}})
        states.value(name, static_cast<int64_t>(value));
    }
    script::Class<CityPlayerState>("CityPlayerState")
        .base<engine::Component>()
        .property("CurrSate", [](const CityPlayerState& s) { return static_cast<int32_t>(s.CurrSate()); })
        .property("roleAni", [](const CityPlayerState& s) { return s.roleAni; });

    using C = CityPlayerControl;
    script::Class<C> c("CityPlayerControl");
    c.base<engine::Component>();
    // These four are bound as plain members through member pointers, while the properties below
    // have a getter and no setter.
    c.field("isStartMove", &C::isStartMove).field("moveTarget", &C::moveTarget)
        .field("heroResourceID", &C::heroResourceID).field("Rota", &C::Rota);
    c.property("joystick", [](const C& city) { return city.joystick; })
        .property("ScenePlayer", [](const C& city) { return city.ScenePlayer; })
        .property("Player", [](const C& city) { return city.Player; })
        .property("Ride", [](const C& city) { return city.Ride; })
        .property("playerObj", [](const C& city) { return city.playerObj; })
        .property("isRun", [](const C& city) { return city.isRun; })
        .property("bindCamera", [](const C& city) { return city.bindCamera; })
        .method("OnDrag", [](C& city, glm::vec2 delta) { city.OnDrag(delta); });
    // The result is true only when the player already stands at the point. In that case the
    // callback is not called, and the script has to go on by itself.
    c.method("CheckTaskPos",
             [](C& city, int32_t pos, script::Function f) {
               // An argument that is not a function leaves call empty, and the controller skips an
               // empty callback on arrival.
               std::function<void()> call;
               if (f.IsFunction())
                 call = [f = std::move(f)] {
                   // The callback runs later, from inside the controller's frame step. A script
                   // error is logged here so that it does not travel up through that step.
                   try {
                     f.Call();
                   } catch (const std::exception& e) {
                     engine::log::Error("city: task walk callback failed: {}", e.what());
                   }
                 };
               return city.CheckTaskPos(pos, std::move(call));
             })
        .method("PlayerStop", [](C& city) { city.PlayerStop(); })
        .method("HideHandler", [](C& city, bool state) { city.HideHandler(state); })
        .method("CreateMine", [](C& city) { city.CreateMine(); })
        .method("CrateRide", [](C& city, int32_t ride) { city.CrateRide(ride); })
        .method("AddFollow", [](C& city, int32_t follow) { city.AddFollow(follow); })
        .method("CreateCityNpc", [](C& city) { city.CreateCityNpc(); })
        .method("CreateTaskNpc", [](C& city, int32_t id) { city.StartCoroutine(city.CreateTaskNpc(id)); })
        .method("CreatPlayer", [](C& city) { city.CreatPlayer(); })
        .method("CreatShowPlayer", [](C& city) { city.CreatShowPlayer(); });

    using S = SceneplayerManager;
    script::Class<S>("SceneplayerManager")
        .base<engine::Component>()
        .method("CreateMine", [](S& s) { s.CreateMine(); })
        .method("AddFollow", [](S& s, int32_t follow) { s.AddFollow(follow); });

    using M = core::GameManager;
    script::Class<M> gm("GameManager");
    // The manager stores the city as a plain component. The cast gives a script null when the
    // handle is empty or holds another type.
    gm.property(
        "CityObj", [](const M& m) { return dynamic_cast<C*>(m.CityObj.Get()); },
        [](M& m, C* city) { m.CityObj = engine::Handle<engine::Component>(city); });
    // The manager argument is unused; the call goes to the city subsystem.
    gm.method("UnloadCity", [](M&) { core::City().UnloadCity(); });
    return true;
  }();
  (void)done;
}

}  // namespace world
