// The feature scenes' component types and script surface, and the hub's scene operations that
// need the scenes.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/routine.h"

namespace world {

// Registers the scene components as template component types under their own names.
void RegisterSceneTypes();
// Declares the script classes and methods; idempotent. A script state exposes them with
// BindClasses().
void DescribeSceneScripts();

// The formation scene shown in a window: the UI template "buzhengPrefab" copied at the origin,
// made the player data's formation scene, showing the team, then put under `obj`.
void Buzhen(engine::GameObject* obj);
// An escort cart shown in a window: the UI template `name` under `obj` playing `aniname` slowly.
void Yabiao(engine::GameObject* obj, const std::string& name, const std::string& aniname);
// The routines of the two, not started.
engine::Routine LoadPrefab(std::string fxname, engine::Handle<engine::GameObject> obj);
engine::Routine LoadYabiaoPrefab(std::string fxname, engine::Handle<engine::GameObject> obj, std::string aniname);
// The home line-up switches between its front and back row.
void ChangeCityRole();

}  // namespace world
