// The shows the director includes: the attack show and the shown combatant.
#pragma once

#include "fight/view/show_actor.h"
#include "fight/view/show_anim.h"
