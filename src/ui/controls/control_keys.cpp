/*
 * Turns the ids and names in layout nodes into texts, atlas names, sound paths and label looks,
 * with a fallback where a lookup finds nothing.
 */
#include "ui/controls/control_keys.h"

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "core/look.h"
#include "engine/builtin_resources.h"
#include "engine/single_instance.h"
#include "ui/ui_assets.h"
#include "ui/visual_scripts.h"

namespace ui::controls {

std::string UiTextOrNull(int id) {
  auto row = config::CSVTable<int, DataTables::ConfigUIText>::Instance().getDataById(id);
  if (!row) return "NULL";
  return core::ChangeGameFlag() ? row->Changetip : row->text;
}

std::string AtlasByName(const std::string& name) {
  return Assets().AtlasHeld(name) ? name : std::string();
}

void PixelPerfect(toolkit::Sprite& sprite) {
  if (sprite.atlasName.empty()) return;  // no atlas: nothing to size by
  // The sprite's atlas object can be missing or differ from the name it carries, so the named one
  // is set before sizing.
  if (!sprite.atlas || sprite.atlas->name() != sprite.atlasName) {
    auto held = Assets().HeldAtlas(sprite.atlasName);
    if (!held) return;
    sprite.SetAtlas(std::move(held));
  }
  sprite.MakePixelPerfect();
}

bool ValidPivot(int p) { return p >= 0 && p <= 8; }

std::string BuiltinSound(const std::string& name) {
  std::string path = "Sound/" + name;
  // The clip is loaded only to prove it exists; the caller gets the path, such as
  // "Sound/buttonClick".
  return engine::BuiltinResources::Current().LoadAudioClip(path) ? path : std::string();
}

void SetLabelStyle(toolkit::Label& label, int index) {
  if (index <= 0) return;
  label.styleIndex = index;
  ApplyLabelStyle(label, index);
}

}  // namespace ui::controls
