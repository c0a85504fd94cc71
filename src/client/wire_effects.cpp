#include "client/wire_parts.h"
#include "effects/effect_types.h"

namespace client {

void WireEffects() { effects::RegisterEffectTypes(); }

}  // namespace client
