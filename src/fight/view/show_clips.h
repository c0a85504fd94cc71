// Clip changes on fight models and the fight screen's developer log. Every change goes through
// here so that a clip the model lacks is skipped the same way everywhere: nothing plays, a log
// line says which, and the show that asked goes on (its timings never wait for a clip).
#pragma once

#include <string>
#include <string_view>

#include "engine/animation.h"

namespace fightview {

// A developer line, written only while the fight log switches (ShowFightData, ShowErrorData)
// are on.
void FightLog(const std::string& line);

// `CommonFunManager.ActName[i]` and `AtkAnimName[i]`; empty past the tables.
std::string ActName(int index);
std::string AtkAnimName(int index);

// Plays at once (no fade). False, with a log line, when there is no player or no such clip.
bool PlayClip(engine::Animation* anim, std::string_view name);
// Cross-fades over the director's CrossFadeTime and queues `anim2` (when not empty) after it,
// at the director's AniPlaySpeed. An empty or "0" first name means "stand".
void DoAnimCross(engine::Animation* anim, std::string_view anim1, std::string_view anim2);
// The same by `ActName` indices; -1 first means 1, -1 second means nothing queued.
void DoAnimCross(engine::Animation* anim, int anim1, int anim2);
// The attack clip `AtkAnimName[anim1]` (-1 means 1), with `anim2` queued when not empty.
void DoAnimCrossATM(engine::Animation* anim, int anim1, std::string_view anim2);

}  // namespace fightview
