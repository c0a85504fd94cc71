// The walkable city: its component types, its script surface, the game core's city port and the
// main-city reply that shows it.
#include <memory>

#include "client/wire_parts.h"
#include "core/subsystem_ports.h"
#include "ui/lua/lua_plus_manager.h"
#include "world/city_bindings.h"
#include "world/city_service.h"
#include "world/city_types.h"
#include "world/home_lineup.h"

namespace client {

void WireCity() {
  world::RegisterCityTypes();
  static const bool scripted = [] {
    ui::LuaPlusManager::AddExtension([](ui::LuaPlusManager&) { world::DescribeCityScript(); });
    return true;
  }();
  (void)scripted;
  // One city port: the walkable city over the home line-up, which builds the line-up and asks for
  // the main-city reply that shows the city.
  auto city = std::make_shared<world::CityService>(std::make_shared<world::HomeLineupPort>());
  core::CityPort::Install(city);
}

}  // namespace client
