// The city's component types, registered for the city's templates under their own names.
#pragma once

namespace world {

// Also the engine's camera and box collider, which the city templates carry; a name already
// registered is left as it is.
void RegisterCityTypes();

}  // namespace world
