// The city's script surface: the class CityPlayerControl and GameManager's CityObj and UnloadCity.
#pragma once

namespace world {

// Describes them once per process.
void DescribeCityScript();

}  // namespace world
