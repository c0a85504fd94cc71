/*
 * Expands one list of effect families twice, first into declarations and then into calls, so both
 * always name the same functions.
 */
#include "effects/effect_types.h"

#include "engine/object_template.h"

namespace effects {

#define EFFECT_FAMILY(name) void name(engine::ComponentTypes& types);
#include "effects/effect_families.inc"
#undef EFFECT_FAMILY

void RegisterEffectTypes() {
  [[maybe_unused]] engine::ComponentTypes& types = engine::ComponentTypes::Instance();
#define EFFECT_FAMILY(name) name(types);
#include "effects/effect_families.inc"
#undef EFFECT_FAMILY
}

}  // namespace effects
