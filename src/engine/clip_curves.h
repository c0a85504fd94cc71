// Clip curves: the record form in which templates and bundles give a clip, and the place a curve
// writes into, found once through the component's own field description (component_fields.h),
// so that a clip animates exactly the fields a template may set.
//
//   {"name": "flash", "length": 0.3, "wrapMode": 1, "frameRate": 30,
//    "events": [{"time": 0, "function": "ChangeColor", "parameter": "..."}],
//    "curves": [{"path": "", "type": "RoleAnimation", "field": "AddColor.r",
//                "keys": ["0:0:0:0", "0.1:0.8:0:0", "0.3:0:0:0"]}]}
//
// "name" belongs to the holder (a bundle entry names its clip); "length" is required, the rest
// optional. Keys are those of a template curve ("time:value:inTangent:outTangent").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/curve.h"
#include "engine/handle.h"

namespace engine {

class TemplateFields;
class GameObject;

// A curve of a clip: while the clip plays, its value at the clip's time is written into one
// field: `field` of the component of type `type` (a registered type name, or "Transform" with
// "position", "rotation" and "scale") on the object at `path` below the clip player's object
// ("" the player's own object). A vector or colour field names one of its components with a
// suffix: ".x" ".y" ".z" ".w" or ".r" ".g" ".b" ".a".
struct ClipCurve {
  std::string path;
  std::string type;
  std::string field;
  Curve curve;
  mutable bool reported = false;  // a player did not find its target, and said so
};

// A clip with curves: every clip the readers make (templates, bundles) is one; a clip player
// plays any AnimationClip and animates fields where it is one of these.
class CurveClip : public AnimationClip {
 public:
  using AnimationClip::AnimationClip;
  std::vector<ClipCurve> curves;
};

// Reads a clip record's fields into `clip` (events put in time order); a bad record fails `t`.
void ReadClipRecord(TemplateFields& t, CurveClip& clip);
// Reads one curve record ({"path", "type", "field", "keys"}) and appends it to `clip`.
void ReadCurveRecord(TemplateFields& t, CurveClip& clip);
// "AddColor.r" -> "AddColor" and component 0..3 (-1 without a suffix); false when malformed.
bool ParseCurveField(std::string_view text, std::string_view& name, int& component);

// Where one curve writes. Bound once per clip player and clip; writing checks that the
// component (or, for "Transform", the object) still lives.
class CurveTarget {
 public:
  // Finds the curve's object below `root`, its component and field; false with `why` set when
  // one of them is missing or the field is no number, flag or vector.
  bool Bind(GameObject& root, const ClipCurve& curve, std::string& why);
  bool alive() const { return owner_.Get() != nullptr; }
  // The field's value now (the rest value a partial weight blends from).
  float Read() const;
  // Flags take value >= 0.5, whole numbers the nearest one.
  void Write(float value) const;
  bool SameField(const CurveTarget& o) const { return at_ == o.at_ && axis_ == o.axis_ && kind_ == o.kind_; }

 private:
  enum class Kind : uint8_t { Float, Int, Bool, Position, Rotation, Scale };
  Handle<Tracked> owner_;
  void* at_ = nullptr;  // the field, or the Transform for the three transform kinds
  Kind kind_ = Kind::Float;
  int8_t axis_ = 0;     // the component of a vector, or of the transform's vector
};

}  // namespace engine
