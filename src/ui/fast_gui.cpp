/*
 * Converts window layouts between bytes and a tree of records. ReadLayout and WriteLayout are the
 * ways in; the records read themselves through LayoutReader and save through LayoutWriter, walking
 * the same fields in the same order, so a change on one side needs its match on the other. Values
 * carry no type tag in the bytes: EncodingOf decides their form from the key. One reader serves
 * the whole file and holds the position and the nesting depth. The path helpers at the end stand
 * alone.
 */
#include "ui/fast_gui.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fmt/format.h>

namespace ui {
namespace {

using K = KeyType;

constexpr bool IsIn(int32_t key, std::initializer_list<KeyType> keys) {
  for (KeyType k : keys)
    if (static_cast<int32_t>(k) == key) return true;
  return false;
}

// Smallest byte counts of the records, for checking counts against what is left.
constexpr size_t kMinLoadInfo = 4 + 1;
constexpr size_t kMinValue = 4 + 1;
// Name length byte, type, 32 bytes for pos, angle and size (12 + 12 + 8), two counts and the
// script flag: 46 bytes. A figure above the true minimum would make ReadCount refuse good files.
constexpr size_t kMinNode = 1 + 4 + 32 + 4 + 4 + 1;
constexpr size_t kMinParam = 1 + 4 + 1;

}  // namespace

ValueEncoding EncodingOf(int32_t key) {
  if (IsIn(key, {K::SHOW, K::SHOW1, K::SHOW2, K::PACKEDTEX, K::SHOW3, K::APPLYGRA}))
    return ValueEncoding::Bool;
  if (IsIn(key, {K::MOVE, K::MOVE1, K::MOVE2, K::MOVE3, K::MOVE4, K::TABLEPADDING}))
    return ValueEncoding::Vec2;
  // The range test relies on VECTOR3_1 to VECTOR3_10 having consecutive values.
  if ((key >= static_cast<int32_t>(K::VECTOR3_1) && key <= static_cast<int32_t>(K::VECTOR3_10)) ||
      IsIn(key, {K::BOXCENTER, K::BOXSIZE}))
    return ValueEncoding::Vec3;
  if (IsIn(key, {K::GRIDWIDTH, K::GRIDHEIGHT})) return ValueEncoding::Float;
  if (IsIn(key, {K::COLOR, K::COLORGRATOP, K::COLORGRABOT})) return ValueEncoding::Color;
  // UIATLASNAME3 has the value 90 and so becomes a string through the range test, as does any key
  // outside the enum. A new key past it is stored as a string unless an earlier test takes it.
  if (key < 0 || key > 89 ||
      IsIn(key, {K::IMAGE, K::TEXT, K::SCRIPT, K::BIND, K::CALL, K::ANIM, K::SOUND, K::UIATLASNAME,
                 K::UIATLASNAME1, K::UIATLASNAME2, K::UISPRITENAME, K::UISPRITENAME1,
                 K::UISPRITENAME2, K::UISPRITENAME3, K::FONTNAME, K::BIND2, K::UISPRITENAME4}))
    return ValueEncoding::String;
  return ValueEncoding::Int;
}

// ---- primitive reading and writing ----

void LayoutReader::Need(size_t n, const char* what) const {
  // pos_ never passes the end, because every read checks here or against left() first; left()
  // therefore cannot wrap around.
  if (left() < n)
    throw LayoutError(fmt::format("end of data reading {} at byte {}", what, pos_));
}

int32_t LayoutReader::ReadInt() {
  Need(4, "int32");
  uint32_t v = 0;
  // The cast to unsigned char keeps a byte such as 0x86 from being sign-extended over the higher
  // bits.
  for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(v);
}

float LayoutReader::ReadFloat() { return std::bit_cast<float>(ReadInt()); }

bool LayoutReader::ReadBool() {
  Need(1, "bool");
  return data_[pos_++] != 0;
}

// The length comes in groups of 7 bits, lowest first, with the high bit set while more follow: AC
// 02 is 44 + 2 * 128 = 300. Five length bytes are accepted at most; a sixth throws.
std::string LayoutReader::ReadString() {
  uint64_t len = 0;
  for (int shift = 0;; shift += 7) {
    Need(1, "string length");
    if (shift > 28) throw LayoutError(fmt::format("string length too long at byte {}", pos_));
    unsigned char b = static_cast<unsigned char>(data_[pos_++]);
    len |= uint64_t(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  if (len > left())
    throw LayoutError(fmt::format("string of {} bytes past the end at byte {}", len, pos_));
  std::string s(data_.substr(pos_, len));
  pos_ += len;
  return s;
}

glm::vec2 LayoutReader::ReadVec2() {
  float x = ReadFloat();
  return {x, ReadFloat()};
}
glm::vec3 LayoutReader::ReadVec3() {
  glm::vec2 xy = ReadVec2();
  return {xy, ReadFloat()};
}
glm::vec4 LayoutReader::ReadVec4() {
  glm::vec3 xyz = ReadVec3();
  return {xyz, ReadFloat()};
}

int32_t LayoutReader::ReadCount(size_t minRecordBytes) {
  int32_t n = ReadInt();
  if (n < 1) return 0;
  // Widened to 64 bits so that the product cannot overflow. For nodes of 46 bytes a count of 3
  // needs 138, so 100 bytes left is an error and the caller's reserve stays bounded by the input.
  if (static_cast<uint64_t>(n) * minRecordBytes > left())
    throw LayoutError(fmt::format("count {} larger than the {} bytes left", n, left()));
  return n;
}

void LayoutWriter::WriteInt(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void LayoutWriter::WriteFloat(float v) { WriteInt(std::bit_cast<int32_t>(v)); }

void LayoutWriter::WriteString(std::string_view s) {
  uint64_t len = s.size();
  // The body runs at least once, so an empty string still gets its zero length byte.
  do {
    unsigned char b = len & 0x7F;
    len >>= 7;
    if (len) b |= 0x80;
    out_.push_back(static_cast<char>(b));
  } while (len);
  out_.append(s);
}

// ---- records ----

Value::Value(int32_t key, LayoutReader& r) {
  switch (EncodingOf(key)) {
    case ValueEncoding::Bool: valBool = r.ReadBool(); break;
    case ValueEncoding::Vec2: valVec = r.ReadVec2(); break;
    case ValueEncoding::Vec3: valVec3 = r.ReadVec3(); break;
    case ValueEncoding::Float: valFlt = r.ReadFloat(); break;
    case ValueEncoding::Color: valColor = r.ReadVec4(); break;
    case ValueEncoding::String: valStr = r.ReadString(); break;
    case ValueEncoding::Int: valInt = r.ReadInt(); break;
  }
}

// Writes only the member that the key's encoding selects. An int put under GRIDWIDTH, a float key,
// would be written as 0.
void Value::Save(int32_t key, LayoutWriter& w) const {
  switch (EncodingOf(key)) {
    case ValueEncoding::Bool: w.WriteBool(valBool); break;
    case ValueEncoding::Vec2: w.WriteVec2(valVec); break;
    case ValueEncoding::Vec3: w.WriteVec3(valVec3); break;
    case ValueEncoding::Float: w.WriteFloat(valFlt); break;
    case ValueEncoding::Color: w.WriteVec4(valColor); break;
    case ValueEncoding::String: w.WriteString(valStr); break;
    case ValueEncoding::Int: w.WriteInt(valInt); break;
  }
}

LuaSerial ReadLuaSerial(LayoutReader& r) {
  LuaSerial v;
  v.name = r.ReadString();
  v.type = r.ReadInt();
  switch (static_cast<LuaValType>(v.type)) {
    case LuaValType::BOOL: v.bVal = r.ReadBool(); break;
    case LuaValType::INT: v.iVal = r.ReadInt(); break;
    case LuaValType::FLOAT: v.fVal = r.ReadFloat(); break;
    default: v.strVal = r.ReadString(); break;
  }
  return v;
}

// Takes the parameter by reference because the path found for a live object is stored back in
// strVal, even when called from the const ScriptInfo::Save.
void WriteLuaSerial(LayoutWriter& w, LuaSerial& v, engine::GameObject* root) {
  w.WriteString(v.name);
  w.WriteInt(v.type);
  switch (static_cast<LuaValType>(v.type)) {
    case LuaValType::BOOL: w.WriteBool(v.bVal); return;
    case LuaValType::INT: w.WriteInt(v.iVal); return;
    case LuaValType::FLOAT: w.WriteFloat(v.fVal); return;
    default: break;
  }
  if (v.type >= static_cast<int32_t>(LuaValType::SCENEOBJECT) && v.type <= 45) {
    // A live window's parameter takes the path of the object it found; a record read from a
    // file (no root) keeps the path it came with.
    if (engine::GameObject* owner = v.objOwner.Get())
      v.strVal = PathFromRoot(root, *owner);
    else if (root)
      throw LayoutError(fmt::format("parameter {} of kind {} refers to no object", v.name, v.type));
  }
  w.WriteString(v.strVal);
}

ScriptInfo::ScriptInfo(LayoutReader& r) {
  luaFile = r.ReadString();
  luaClass = r.ReadString();
  int32_t p = r.ReadCount(kMinParam);
  luaParams.reserve(p);
  for (int32_t i = 0; i < p; ++i) luaParams.push_back(ReadLuaSerial(r));
}

void ScriptInfo::Save(LayoutWriter& w, engine::GameObject* root) const {
  w.WriteString(luaFile);
  w.WriteString(luaClass);
  w.WriteInt(static_cast<int32_t>(luaParams.size()));
  for (const LuaSerial& v : luaParams) WriteLuaSerial(w, const_cast<LuaSerial&>(v), root);
}

GUILoadInfo::GUILoadInfo(LayoutReader& r) {
  type = static_cast<GUIResType>(r.ReadInt());
  name = r.ReadString();
}

void GUILoadInfo::Save(LayoutWriter& w) const {
  w.WriteInt(static_cast<int32_t>(type));
  w.WriteString(name);
}

CtrlInfo::CtrlInfo(GUIType t, const engine::GameObject& obj)
    : name(obj.name()),
      type(static_cast<int32_t>(t)),
      pos(obj.transform().position()),
      angle(obj.transform().localEulerAngles()) {}

CtrlInfo::CtrlInfo(LayoutReader& r) {
  // The root is level 1, so 64 levels pass and the 65th throws. The decrement at the end keeps
  // siblings from adding up.
  if (++r.depth > FastGUI::kMaxDepth)
    throw LayoutError(fmt::format("control tree deeper than {}", FastGUI::kMaxDepth));
  name = r.ReadString();
  type = r.ReadInt();
  pos = r.ReadVec3();
  angle = r.ReadVec3();
  size = r.ReadVec2();
  int32_t m = r.ReadCount(kMinValue);
  values.reserve(m);
  for (int32_t i = 0; i < m; ++i) {
    int32_t key = r.ReadInt();
    Put(key, Value(key, r));
  }
  int32_t c = r.ReadCount(kMinNode);
  childs.reserve(c);
  for (int32_t i = 0; i < c; ++i) childs.emplace_back(r);
  if (r.ReadBool()) script.emplace(r);
  --r.depth;
}

// The pointer goes into values, so a later Put may invalidate it.
const Value* CtrlInfo::Find(int32_t key) const {
  for (const auto& [k, v] : values)
    if (k == key) return &v;
  return nullptr;
}

const Value& CtrlInfo::Get(KeyType key) const {
  if (const Value* v = Find(static_cast<int32_t>(key))) return *v;
  throw std::out_of_range(fmt::format("node {} has no key {}", name, static_cast<int32_t>(key)));
}

void CtrlInfo::Put(int32_t key, Value value) {
  if (Find(key)) throw LayoutError(fmt::format("node {} has key {} twice", name, key));
  values.emplace_back(key, std::move(value));
}

void CtrlInfo::Save(LayoutWriter& w, engine::GameObject* root) const {
  w.WriteString(name);
  w.WriteInt(type);
  w.WriteVec3(pos);
  w.WriteVec3(angle);
  w.WriteVec2(size);
  w.WriteInt(static_cast<int32_t>(values.size()));
  for (const auto& [k, v] : values) {
    // The key goes first, since the reader needs it to choose the encoding.
    w.WriteInt(k);
    v.Save(k, w);
  }
  w.WriteInt(static_cast<int32_t>(childs.size()));
  for (const CtrlInfo& c : childs) c.Save(w, root);
  w.WriteBool(script.has_value());
  if (script) script->Save(w, root);
}

LayoutFile ReadLayout(std::string_view bytes) {
  LayoutReader r(bytes);
  // Checked before anything else so that foreign data gets its own exception; fewer than 4 bytes
  // still give a plain LayoutError.
  if (r.ReadInt() != FastGUI::MAGIC_NUMBER) throw NotALayout("not a layout file (magic number)");
  LayoutFile f;
  f.styleName = r.ReadString();
  f.addBG = r.ReadBool();
  f.recordType = r.ReadInt();
  int32_t n = r.ReadCount(kMinLoadInfo);
  f.preloads.reserve(n);
  for (int32_t i = 0; i < n; ++i) f.preloads.emplace_back(r);
  f.root = CtrlInfo(r);
  return f;
}

std::string WriteLayout(const LayoutFile& f, engine::GameObject* root) {
  LayoutWriter w;
  w.WriteInt(FastGUI::MAGIC_NUMBER);
  w.WriteString(f.styleName);
  w.WriteBool(f.addBG);
  w.WriteInt(f.recordType);
  // Gathered first because the count precedes the entries: A, B, A is written as 2, A, B. The
  // pointers refer into f.preloads, which stays unchanged here.
  std::vector<const GUILoadInfo*> kept;
  for (const GUILoadInfo& e : f.preloads)
    if (std::none_of(kept.begin(), kept.end(), [&](const GUILoadInfo* k) { return *k == e; }))
      kept.push_back(&e);
  w.WriteInt(static_cast<int32_t>(kept.size()));
  for (const GUILoadInfo* e : kept) e->Save(w);
  f.root.Save(w, root);
  return w.bytes();
}

namespace {
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  // Moving on by the length of the new text keeps that text from being searched again.
  for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
    s.replace(p, from.size(), to);
}
}  // namespace

// Turns Assets/TempAssets/GUI/icons/a.png into icons/a; both parts are removed wherever they
// occur.
std::string GetFileNameParent(std::string fullPath) {
  ReplaceAll(fullPath, "Assets/TempAssets/GUI/", "");
  ReplaceAll(fullPath, ".png", "");
  return fullPath;
}

std::string GetFullName(std::string fullPath) {
  // Backslashes become slashes first, so one search finds the last separator: a\b/c.png gives
  // c.png.
  ReplaceAll(fullPath, "\\", "/");
  size_t slash = fullPath.rfind('/');
  return slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
}

std::string GetFileName(std::string fullPath) {
  std::string name = GetFullName(std::move(fullPath));
  // Cuts at the first dot, so icon.v2.png gives icon; without a dot find returns npos and the
  // whole name stays.
  return name.substr(0, name.find('.'));
}

}  // namespace ui
