// The anchor table of a role model: named anchor objects (bones) below the model, found by name.
// Effects and projectiles hang on them; a name the model does not set answers the "self"
// anchor, which is the model's own object unless the model names another.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace engine {

// The game's outline setting, which the engine layer cannot see: the client installs the real
// one. Until then models keep their outlines (the first question logs once).
class OutlineSettingPort {
 public:
  virtual ~OutlineSettingPort() = default;
  virtual bool HasOutline();
  static OutlineSettingPort& Instance();
  // nullptr puts the default back.
  static void Install(std::shared_ptr<OutlineSettingPort> port);

 private:
  bool logged_ = false;
};

// Also the switch between the outlined cel shaders of the model ("Torvex/CelImaged...") and
// their plain "_LIT" variants, which follows the outline setting within one fixed-rate step.
class RoleBonePos : public Cloneable<RoleBonePos> {
 public:
  // The anchor names a model may set.
  static constexpr std::array<std::string_view, 18> kNames = {
      "self",   "head",   "chest", "belly", "shoulderL", "shoulderR", "elbowL",  "elbowR",  "handL",
      "handR", "kneeL", "kneeR", "footL", "footR",     "weapon1",   "weapon2", "weapon3", "headUp"};
  static bool KnownName(std::string_view name);

  // Anchor name -> path below this component's object ("Bip/Spine/Head"); unknown names are
  // refused with an error line.
  bool SetBone(std::string_view name, std::string path);
  // The anchor, or the "self" anchor for an empty, unknown or unset name, or one whose path
  // finds nothing.
  Transform* getBonePos(std::string_view name) const;
  // The anchor only when the model really has it (nullptr otherwise).
  Transform* FindBone(std::string_view name) const;
  const std::map<std::string, std::string, std::less<>>& bones() const { return paths_; }

  void Start() override;
  void FixedUpdate() override;
  // Every skinned renderer below the model (inactive ones too) onto the plain or the outlined
  // variant of its cel shader; a variant that is not loaded leaves the renderer as it is.
  void ChangeNoOutline();
  void ResetOutline();
  bool isOutline = true;

  // A template gives the anchors as "bones": ["name=path below the model"].
  void Describe(Fields& f) {
    f.Name("RoleBonePos").Field("isOutline", isOutline);
    if (TemplateFields* t = f.reading()) ReadBones(*t);
  }

 private:
  void ReadBones(TemplateFields& f);
  std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace engine
