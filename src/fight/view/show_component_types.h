// The fight shows' component types that model and effect templates may name, in addition to the
// engine's clip player and the resource layer's types (the bone finder among them): the effect
// timer, the marker of animated model parts and their colour flash, the transformation, the run
// and stand effect switch, the face switcher, the effects' face swap, the fight map with its
// transitions, its parallax layers, the scene's elevators, its extra-scene switch and its time
// scale keeper.
#pragma once

namespace fightview {

// Registers, with their template fields (object references are paths below the component's
// object):
//   "FXResDestroy"  {"timeCount": tenths of a second}
//   "RoleMeta"      {}
//   "RoleAnimation" {"MainColor": [r, g, b, a], ..., "Mater": "name[:shader]", "meshShow": bool}
//   "HeroChangeScale" {"delayTime": steps, "changeAnimClip": "name:length:wrapMode", ...}
//   "RunStandFX"    {"runFX": [paths], "standFX": [paths]}
//   "ChangeFace"    {"norFace": path, "changeFace": [paths]}
//   "ChangeFaceSet" {"faceId": index, "startDelay": steps, "changeDuration": steps}
//   "SetExScene"    {"HideObj": path, "ShowObj": path, "checkturn": wave}
//   "MapManager"    {"resetCameraRotation": bool, "lockCameraRotation": bool,
//                   "mapManagerTransInfo": {"_0_runIntoSceneType": entry type, "elevator0": elevator,
//                   "TransAnimClip0": clip, "_1_TransType1": transition type, "elevator1", ...,
//                   "TransAnimClip2"}}: types and elevators by name or number; an elevator
//                   ("Elevator0" to "Elevator2", 0 to 2) is none when left out
//   "MapMove" {} (its "Layer_" children), "SceneLoad" {"Elevators": [paths]},
//   "GlobalTimeScale" {"timeMultiplier": number}
//   "FindAtkActor"  {"RolePosObj": bone name or number}; "FindAtkActorBoneRand" also
//                   {"RolePosObj1": bone, "RolePosObj2": bone, "fat": path}
//   "FindShowActors" {"faa": path of the object whose FindAtkActor names the attacker}
//   "SkillShowPosSet" {}
//   the flying pieces "GoToTarget" {"time", "offsetStart", "EnableLookAt", "FinishSelfDestroy"},
//   "GoStandToTarget" {"standPos", "standPosLocal", "standPosNoise", "startDelay", "flyDuration1",
//   "standDuration", "flyDuration2"}, "GoStayToTarget" (the same with "stayPos", "stayPosNoise",
//   "stayDuration"), "RanBullet" {"delay"}, "p2pBullet" {"widthNoise", "launchFXTime"},
//   "gotoTarget_goskill" {"obj": path}, "gotoTarget_goskillFly" {"time", "bullet": path}, "attackdEffect" {}
//   the bar of a combatant "HpBarManager" {} (on the bar template), the fight window's control
//   "FightUI" and its buttons' "FazhenSkill" (widgets as paths), the
//   form "GUIForm" of a window's own template and the widgets "UIPanel", "UISprite", "UILabel",
//   "UIGrid" and "AudioSource"
// Call once at start-up, before fight models and effects are loaded.
void RegisterShowComponentTypes();

}  // namespace fightview
