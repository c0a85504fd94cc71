// Registers every effect component as a template component type under its own name, so that
// bundle templates carry it with their field values.
#pragma once

namespace effects {

void RegisterEffectTypes();

}  // namespace effects
