/*
 * Fills grids and tables with items copied from a template and prepares those items over several
 * frames. An add call makes the items through the layout widget, starts a routine and returns the
 * list at once, before atlases are loaded. The plain routines call the script back once with the
 * whole list, the counted ones once per item. loadId numbers the fills and also moves on when a
 * list is cleared, so a routine given an older number can tell that it is late. Items are held as
 * handles because they may be destroyed during a wait.
 */
#include "ui/controls/lists.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <set>

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "engine/log.h"
#include "ui/controls/control_keys.h"
#include "ui/ui_assets.h"
#include "ui/ui_services.h"

namespace ui {

using controls::Key;

// The wrap is written out because signed overflow is undefined: 2147483647 is followed by
// -2147483648.
int32_t NextFillId(int32_t id) {
  return id == std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::min() : id + 1;
}
// Differs from NextFillId only at the top, where 2147483647 is followed by 0.
int32_t NextClearId(int32_t id) { return id == std::numeric_limits<int32_t>::max() ? 0 : id + 1; }

namespace {


// An unset function is skipped. A script error is logged and goes no further, so one failing
// callback does not end the preparation of the remaining items.
void Call(const script::Function& fn, const auto&... args) {
  if (!fn.Valid()) return;
  try {
    fn.Call(args...);
  } catch (const std::exception& e) {
    engine::log::Error("list callback failed: {}", e.what());
  }
}

// Prepares one sprite: hidden while its atlas loads (checking the cache first when `check`), then
// shown with the atlas the cache holds and the sprite it names.
engine::Routine PrepareSprites(engine::Handle<engine::GameObject> item, std::set<std::string>& atlases, bool check) {
  // `atlases` is a reference that must outlive the waits. Callers keep the set in their own
  // routine and await this one, which holds it in place.
  engine::GameObject* obj = item.Get();
  if (!obj) co_return;
  std::vector<engine::Handle<toolkit::Sprite>> sprites;
  for (toolkit::Sprite* s : obj->GetComponentsInChildren<toolkit::Sprite>(true)) sprites.emplace_back(s);
  for (auto& h : sprites) {
    toolkit::Sprite* s = h.Get();
    if (!s) continue;
    s->asyncHide = true;
    std::string atlas = s->loadAtlasName();
    // Only the first sprite of an atlas waits for it: three sprites on one atlas cause one
    // request. The sprites go one after another, so the wait is over before the next one uses that
    // atlas.
    if (atlases.insert(atlas).second) {
      bool held = check && Assets().CheckAtlas(atlas);
      if (!held) co_await Assets().LoadAtlas(atlas);
    }
    // Read again after the wait, as the sprite may have been destroyed meanwhile.
    s = h.Get();
    if (!s) continue;
    s->atlasName = controls::AtlasByName(atlas);
    if (!s->loadSpriteName().empty()) s->spriteName = s->loadSpriteName();
    s->asyncHide = false;
  }
}

// Items made by a list's layout widget from the template, one per name.
template <class W>
Items MakeItems(W* widget, const engine::GameObject& obj, const std::vector<std::string>& names) {
  // Follows the order of the names. A copy that could not be made is left out, so the list may be
  // shorter than `names`.
  Items out;
  if (!widget) return out;
  for (const std::string& n : names)
    if (engine::GameObject* item = widget->AddChildFromTemplatePool(obj, n)) out.emplace_back(item);
  return out;
}

// A new fill of either list: the counter moves on and the counted preparation starts on it.
template <class List>
Items StartCountedFill(List& list, Items items, script::Function callback) {
  // The number moves before the routine is created, since AsyncInitPrefabEx compares the id it
  // gets with loadId. The routine takes a copy of the items, and the caller gets the same list
  // back.
  list.loadId = NextFillId(list.loadId);
  list.StartCoroutine(list.AsyncInitPrefabEx(items, std::move(callback), list.loadId));
  return items;
}

// The counted preparation of both lists, for a fill that is still the current one: each item's
// sprites get their atlases (the cache asked first), grid items take their texts by id, and the
// callback hears (position from 1, item) for each item that still exists.
engine::Routine PrepareCounted(Items gos, script::Function callback, bool current, bool labels) {
  if (!current) co_return;
  // Counts only items that are reported. If the second of three has gone, the callback hears 1 for
  // the first and 2 for the third.
  int i = 1;
  std::set<std::string> atlases;
  for (auto& item : gos) {
    co_await PrepareSprites(item, atlases, true);
    engine::GameObject* obj = item.Get();
    if (!obj) continue;  // cleared or destroyed meanwhile
    if (labels) GUIGrid::CheckLabel(*obj);
    if (callback.Valid()) Call(callback, i++, item);
  }
}

// A missing key or a number that is no pivot leaves `out` as it was.
void ReadPivot(toolkit::Pivot& out, const Value* v) {
  if (v && controls::ValidPivot(v->valInt)) out = static_cast<toolkit::Pivot>(v->valInt);
}

}  // namespace

// ---- grid ----

void GUIGrid::Awake() {
  GUIControl::Awake();
  if (!uiGrid) uiGrid = GetComponent<toolkit::Grid>();
}

void GUIGrid::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  if (!uiGrid) uiGrid = GetComponent<toolkit::Grid>();
  toolkit::Grid* g = uiGrid.Get();
  if (!g) return;
  if (const Value* v = Key(info, KeyType::GRIDHEIGHT)) g->cellHeight = v->valFlt;
  if (const Value* v = Key(info, KeyType::GRIDWIDTH)) g->cellWidth = v->valFlt;
  if (const Value* v = Key(info, KeyType::GRIDLIMIT)) g->maxPerLine = v->valInt;
  ReadPivot(g->pivot, Key(info, KeyType::PIVOT));
  // Arrangements run from 0 to 2; another number keeps the grid's own.
  if (const Value* v = Key(info, KeyType::ARANGEMENT); v && v->valInt >= 0 && v->valInt <= 2)
    g->arrangement = static_cast<toolkit::Grid::Arrangement>(v->valInt);
}

CtrlInfo GUIGrid::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  if (toolkit::Grid* g = uiGrid.Get()) {
    info.Put(KeyType::GRIDHEIGHT, g->cellHeight);
    info.Put(KeyType::GRIDWIDTH, g->cellWidth);
    info.Put(KeyType::GRIDLIMIT, g->maxPerLine);
    info.Put(KeyType::PIVOT, static_cast<int32_t>(g->pivot));
    info.Put(KeyType::ARANGEMENT, static_cast<int32_t>(g->arrangement));
  }
  return info;
}

void GUIGrid::OnClear() {
  GUIControl::OnClear();
  // Moves the number on, so an AsyncInitPrefabOne started with the old id ends before it touches
  // its item.
  loadId = NextClearId(loadId);
  if (toolkit::Grid* g = uiGrid.Get()) g->ClearActivedChild(false);
}

Items GUIGrid::GUIAddChild(const engine::GameObject& obj, const std::vector<std::string>& names,
                           script::Function callback) {
  // The items exist and are in the grid when this returns, but their sprites may still be hidden.
  // The callback comes later, once, when the last item is ready.
  Items list = MakeItems(uiGrid.Get(), obj, names);
  loadId = NextFillId(loadId);
  StartCoroutine(AsyncInitPrefab(list, std::move(callback), loadId));
  return list;
}

Items GUIGrid::GUIAddChildEx(const engine::GameObject& obj, const std::vector<std::string>& names,
                             script::Function callback) {
  return StartCountedFill(*this, MakeItems(uiGrid.Get(), obj, names), std::move(callback));
}

engine::Routine GUIGrid::AsyncInitPrefab(Items gos, script::Function callback, int32_t) {
  for (auto& item : gos) {
    // A new set for each item and no cache check, so every item asks for its atlases afresh,
    // unlike the counted fill, which shares one set.
    std::set<std::string> atlases;
    co_await PrepareSprites(item, atlases, false);
  }
  Call(callback, gos);
}

engine::Routine GUIGrid::AsyncInitPrefabOne(engine::Handle<engine::GameObject> go, int32_t id) {
  // Tested when the routine runs, so a clear or a new fill since the id was taken stops it.
  if (id != loadId) co_return;
  std::set<std::string> atlases;
  co_await PrepareSprites(go, atlases, true);
  if (engine::GameObject* obj = go.Get()) CheckLabel(*obj);
}

engine::Routine GUIGrid::AsyncInitPrefabEx(Items gos, script::Function callback, int32_t id) {
  return PrepareCounted(std::move(gos), std::move(callback), id == loadId, true);
}

void GUIGrid::ClearActivedChild(bool intoPool) {
  loadId = NextClearId(loadId);
  if (toolkit::Grid* g = uiGrid.Get()) g->ClearActivedChild(intoPool);
}

void GUIGrid::RemoveChild(const std::string& name, bool intoPool) {
  loadId = NextClearId(loadId);
  if (toolkit::Grid* g = uiGrid.Get()) g->RemoveChild(name, intoPool);
}

// Takes the text id from the label object's name: "FontLab_12" is lowered to "fontlab_12", cut to
// "12", and gets the text of row 12. Names without the prefix, and ids without a row, leave the
// label's text alone.
void GUIGrid::CheckLabel(engine::GameObject& obj) {
  static constexpr std::string_view kPrefix = "fontlab_";
  for (toolkit::Label* l : obj.GetComponentsInChildren<toolkit::Label>(true)) {
    std::string name = l->gameObject().name();
    // The unsigned char parameter matters: tolower is undefined for the negative values that bytes
    // above 127 can have as plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.rfind(kPrefix, 0) != 0) continue;
    // Removes every occurrence, so "fontlab_fontlab_7" also gives 7. Each pass shortens the name,
    // which ends the loop.
    for (size_t at; (at = name.find(kPrefix)) != std::string::npos;) name.erase(at, kPrefix.size());
    int id = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole rest must be a number that fits an int: "fontlab_12a", a bare "fontlab_" and a
    // number too large are all skipped.
    if (name.empty() || ec != std::errc() || ptr != name.data() + name.size()) continue;  // keeps its text
    auto row = config::CSVTable<int, DataTables::ConfigUIText>::Instance().getDataById(id);
    if (row) l->text = row->text;
  }
}

// ---- table ----

void GUITable::Awake() {
  GUIControl::Awake();
  if (!uiTable) uiTable = GetComponent<toolkit::Table>();
}

void GUITable::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  if (!uiTable) uiTable = GetComponent<toolkit::Table>();
  toolkit::Table* t = uiTable.Get();
  if (!t) return;
  ReadPivot(t->pivot, Key(info, KeyType::TABLEPIVOT));
  if (const Value* v = Key(info, KeyType::TABLEPADDING)) t->padding = v->valVec;
  if (const Value* v = Key(info, KeyType::TABLECOLUMNS)) t->columns = v->valInt;
  ReadPivot(t->cellAlignment, Key(info, KeyType::CELLALIGNMENT));
  // Writes the same field as TABLEPIVOT above and wins when both keys are present. OnSave stores
  // the pivot under both.
  ReadPivot(t->pivot, Key(info, KeyType::PIVOT));
  if (const Value* v = Key(info, KeyType::VECTOR3_1)) t->transform().SetLocalPosition(v->valVec3);
  // Only 0 and 1 are directions; another number keeps the table's own.
  if (const Value* v = Key(info, KeyType::TABDIRECTION); v && (v->valInt == 0 || v->valInt == 1))
    t->direction = static_cast<toolkit::Table::Direction>(v->valInt);
}

CtrlInfo GUITable::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  if (toolkit::Table* t = uiTable.Get()) {
    info.Put(KeyType::TABLECOLUMNS, t->columns);
    info.Put(KeyType::TABLEPADDING, t->padding);
    info.Put(KeyType::TABLEPIVOT, static_cast<int32_t>(t->pivot));
    info.Put(KeyType::CELLALIGNMENT, static_cast<int32_t>(t->cellAlignment));
    info.Put(KeyType::PIVOT, static_cast<int32_t>(t->pivot));
    info.Put(KeyType::VECTOR3_1, t->transform().localPosition());
    info.Put(KeyType::TABDIRECTION, static_cast<int32_t>(t->direction));
  }
  return info;
}

void GUITable::OnClear() {
  GUIControl::OnClear();
  loadId = NextClearId(loadId);
  if (toolkit::Table* t = uiTable.Get()) t->ClearActivedChild();
}

Items GUITable::GUIAddChild(const engine::GameObject& obj, const std::vector<std::string>& names,
                            script::Function callback) {
  // The callback waits in this field until AsyncInitPrefab has gone through the items. Unlike the
  // grid's version, this add does not move loadId.
  onLoadPrefab = std::move(callback);
  Items list = MakeItems(uiTable.Get(), obj, names);
  StartCoroutine(AsyncInitPrefab(list));
  return list;
}

Items GUITable::GUIAddChildEx(const engine::GameObject& obj, const std::vector<std::string>& names,
                              script::Function callback) {
  return StartCountedFill(*this, MakeItems(uiTable.Get(), obj, names), std::move(callback));
}

engine::Routine GUITable::AsyncInitPrefab(Items gos) {
  for (auto& item : gos) {
    if (engine::GameObject* obj = item.Get())
      if (auto op = Assets().PrepareGuiPrefab(*obj)) co_await op;
  }
  Call(onLoadPrefab, gos);
}

engine::Routine GUITable::AsyncInitPrefabEx(Items gos, script::Function callback, int32_t id) {
  // The last argument is false, so table items do not take texts by id as grid items do.
  return PrepareCounted(std::move(gos), std::move(callback), id == loadId, false);
}

void GUITable::ClearActivedChild() {
  loadId = NextClearId(loadId);
  if (toolkit::Table* t = uiTable.Get()) t->ClearActivedChild();
}

bool GUITable::TabelRemoveChild(int index) {
  toolkit::Table* t = uiTable.Get();
  // False also when there is no table. loadId stays as it is, while the grid's RemoveChild moves
  // it on.
  return t && t->RemoveChild(index);
}

}  // namespace ui
