// Shared steps of the controls' layout keys: typed reads of a node's values, the UI text of an id,
// atlases by name, and the fill of sprites and labels from the keys every control family uses.
#pragma once

#include <string>

#include "toolkit/widgets.h"
#include "ui/fast_gui.h"

namespace ui::controls {

inline const Value* Key(const CtrlInfo& info, KeyType k) { return info.Find(static_cast<int32_t>(k)); }

// The text of a UI-text row (its Changetip in the alternate look), "NULL" without a row.
std::string UiTextOrNull(int id);
// The atlas name when the cache holds that atlas, else none.
std::string AtlasByName(const std::string& name);
// Sizes the sprite to its picture's pixel size in the held atlas it names; a sprite whose atlas
// is not held, or that names no sprite of it, keeps its size.
void PixelPerfect(toolkit::Sprite& sprite);

// Sizes from a vector go to whole units, the fraction dropped.
inline void SetSize(toolkit::Widget& w, const glm::vec2& v) {
  w.width = static_cast<int>(v.x);
  w.height = static_cast<int>(v.y);
}
inline glm::vec2 LocalSize(const toolkit::Widget& w) {
  return {static_cast<float>(w.width), static_cast<float>(w.height)};
}
inline glm::vec4 ToVec(const toolkit::Color& c) { return {c.r, c.g, c.b, c.a}; }
inline toolkit::Color ToColor(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
bool ValidPivot(int p);
// The built-in sound "Sound/" + name as a clip path, none when the client has no such sound.
std::string BuiltinSound(const std::string& name);
// Copies the look of label style `index` (1-based) and remembers the index; 0 or less does nothing.
void SetLabelStyle(toolkit::Label& label, int index);

// Lookups among the objects below (all: inactive included).
template <class T>
T* Below(engine::GameObject& obj, bool all) {
  return obj.GetComponentInChildren<T>(all);
}
// The first T below whose object has this name.
template <class T>
T* BelowNamed(engine::GameObject& obj, std::string_view name, bool all) {
  for (T* c : obj.GetComponentsInChildren<T>(all))
    if (c->gameObject().name() == name) return c;
  return nullptr;
}

}  // namespace ui::controls
