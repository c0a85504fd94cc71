// The window layout file: a header (form template, shared background, back-stack kind), the
// preload list and the control tree with each node's keyed values and script binding. Reading
// checks every count and length against the bytes left before allocating, bounds the nesting,
// and refuses a key given twice in one node; the whole file is read before anything acts on it.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/object_path.h"
#include "ui/lua/lua_serial.h"

namespace ui {

namespace FastGUI {
inline constexpr int32_t MAGIC_NUMBER = 0x56348654;
inline constexpr std::string_view MAGIC_STRING = "DB_";
// Deeper trees are refused: the reader recurses once per level.
inline constexpr int kMaxDepth = 64;
}  // namespace FastGUI

enum class GUIType : int32_t {
  GUI_CONTROL = 0, GUI_IMAGE = 1, GUI_SPRITE = 2, GUI_STATIC = 3, GUI_BUTTON = 4,
  GUI_CHECKBOX = 5, GUI_RADIO = 6, GUI_RADIOGROUP = 7, GUI_TAB = 8, GUI_TABGROUP = 9,
  GUI_INPUT = 10, GUI_SPIN = 11, GUI_ASYNCGRID = 12, GUI_FORM = 13, GUI_HALFFORM = 14,
  GUI_THINFORM = 15, GUI_FULLFORM = 16, GUI_DIALOG = 17, GUI_MSGBOX = 18, GUI_TABLE = 19,
  GUI_SCROLLVIEW = 20, GUI_PLAN = 21, GUI_PANEL = 22, GUI_TITTLE = 23, GUI_DRAGSCROLLVIEW = 24,
  GUI_MODEL = 25, GUI_DRAGDROPITEM = 26, GUI_BG = 27, GUI_LEFTTAB = 100, GUI_RIGHTTAB = 101,
  GUI_TOPTAB = 102, GUI_BOTTOMTAB = 103, GUI_ICONBTN = 104, GUI_IMGBTN = 105, GUI_ITEMICON = 106,
  GUI_EQUIPICON = 107, GUI_HEADICON = 108, GUI_ANCHOR = 109, GUI_SOUND = 110, GUI_PRESS = 111,
  GUI_ClearChild = 112, GUI_URLLABEL = 113, GUI_MAX = 114,
};

enum class KeyType : int32_t {
  SHOW = 0, SHOW1, SHOW2, MOVE, MOVE1, MOVE2, MOVE3, MOVE4, VECTOR3_1, VECTOR3_2, VECTOR3_3,
  VECTOR3_4, VECTOR3_5, VECTOR3_6, VECTOR3_7, VECTOR3_8, VECTOR3_9, VECTOR3_10, IMAGE, TEXT,
  SCRIPT, BIND, CALL, ANIM, SOUND, LEVEL, INDEX, INDEX1, INDEX2, INDEX3, UIATLASNAME,
  UIATLASNAME1, UIATLASNAME2, UISPRITENAME, UISPRITENAME1, UISPRITENAME2, UISPRITENAME3,
  UISPRITETYPE, UISPRITETYPE1, UISPRITETYPE2, UISPRITETYPE3, UISPRITEDEPTH, UISPRITEDEPTH1,
  UISPRITEDEPTH2, UISPRITEDEPTH3, UISPRITEPIVOT, UISPRITEPIVOT1, UISPRITEPIVOT2, UISPRITEPIVOT3,
  UISPRITEPIVOT4, FONTNAME, UILABELDEPTH, UILABELDEPTH1, UILABELSIZE, UILABELMAXWIDTH,
  UILABELPIVOT, UILABELPIVOT1, UILABELPIVOT2, UILABELPIVOT3, UILABELPIVOT4, GRIDWIDTH,
  GRIDHEIGHT, GRIDLIMIT, PANELDEPTH, PACKEDTEX, UILABELBASEINDEX, BOXCENTER, BOXSIZE,
  RADIOCOUNT, TABLECOLUMNS, TABLEPIVOT, TABLEPADDING, COLOR, ARANGEMENT, SPRITEFILLDIR,
  CLIPTYPE, CELLALIGNMENT, PIVOT, BIND2, MOVEMENT, TABDIRECTION, UILABELBASEINDEX1,
  UISPRITETYPE4, UISPRITEDEPTH4, UISPRITENAME4, SHOW3, UILABELBASEINDEX2, COLORGRATOP,
  COLORGRABOT, APPLYGRA, UIATLASNAME3,
};

enum class GUIResType : int32_t {
  IMAGE = 0, ATLAS = 1, PREFAB = 2, SOUND = 3, SCRIPT = 4, PACKTEX = 5, EFFECT = 6, ANIMATION = 7,
};

enum class GUIRecordType : int32_t { RECORD_NONE = 0, RECORD_MAIN = 1, RECORD_SUB = 2 };

// How a key's value is stored; the key alone decides it.
enum class ValueEncoding { Bool, Vec2, Vec3, Float, Color, String, Int };
ValueEncoding EncodingOf(int32_t key);

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The bytes do not begin with FastGUI::MAGIC_NUMBER: not a layout at all.
class NotALayout : public LayoutError {
 public:
  using LayoutError::LayoutError;
};

// Little-endian reading over a byte span; every read past the end throws LayoutError.
class LayoutReader {
 public:
  explicit LayoutReader(std::string_view bytes) : data_(bytes) {}
  int32_t ReadInt();
  float ReadFloat();
  bool ReadBool();
  std::string ReadString();
  glm::vec2 ReadVec2();
  glm::vec3 ReadVec3();
  glm::vec4 ReadVec4();
  // A count for records of at least `minRecordBytes` each: below 1 is 0; more than the bytes
  // left can hold is an error.
  int32_t ReadCount(size_t minRecordBytes);
  size_t left() const { return data_.size() - pos_; }
  size_t position() const { return pos_; }
  int depth = 0;

 private:
  void Need(size_t n, const char* what) const;
  std::string_view data_;
  size_t pos_ = 0;
};

class LayoutWriter {
 public:
  void WriteInt(int32_t v);
  void WriteFloat(float v);
  void WriteBool(bool v) { out_.push_back(v ? '\1' : '\0'); }
  void WriteString(std::string_view s);
  void WriteVec2(const glm::vec2& v) { WriteFloat(v.x), WriteFloat(v.y); }
  void WriteVec3(const glm::vec3& v) { WriteFloat(v.x), WriteFloat(v.y), WriteFloat(v.z); }
  void WriteVec4(const glm::vec4& v) { WriteVec3(glm::vec3(v)), WriteFloat(v.w); }
  const std::string& bytes() const { return out_; }

 private:
  std::string out_;
};

struct Value {
  Value() = default;
  explicit Value(int32_t v) : valInt(v) {}
  explicit Value(float v) : valFlt(v) {}
  explicit Value(std::string v) : valStr(std::move(v)) {}
  explicit Value(const char* v) : valStr(v) {}
  explicit Value(bool v) : valBool(v) {}
  explicit Value(const glm::vec2& v) : valVec(v) {}
  explicit Value(const glm::vec3& v) : valVec3(v) {}
  explicit Value(const glm::vec4& v) : valColor(v) {}
  Value(int32_t key, LayoutReader& reader);
  void Save(int32_t key, LayoutWriter& writer) const;
  bool operator==(const Value&) const = default;

  int32_t valInt = 0;
  float valFlt = 0;
  std::string valStr;
  bool valBool = false;
  glm::vec2 valVec{0};
  glm::vec3 valVec3{0};
  glm::vec4 valColor{0};
};

struct ScriptInfo {
  ScriptInfo() = default;
  explicit ScriptInfo(LayoutReader& reader);
  void Save(LayoutWriter& writer, engine::GameObject* root) const;

  std::string luaFile;
  std::string luaClass;
  std::vector<LuaSerial> luaParams;
};

struct GUILoadInfo {
  GUILoadInfo() = default;
  GUILoadInfo(GUIResType t, std::string n) : type(t), name(std::move(n)) {}
  explicit GUILoadInfo(LayoutReader& reader);
  void Save(LayoutWriter& writer) const;
  bool operator==(const GUILoadInfo&) const = default;

  GUIResType type = GUIResType::IMAGE;
  std::string name;
};

struct CtrlInfo {
  CtrlInfo() = default;
  // The node of a live control: name, world position and local angles of the object.
  CtrlInfo(GUIType type, const engine::GameObject& obj);
  explicit CtrlInfo(LayoutReader& reader);

  bool Has(KeyType key) const { return Find(static_cast<int32_t>(key)) != nullptr; }
  const Value* Find(int32_t key) const;
  // Throws std::out_of_range for an absent key.
  const Value& Get(KeyType key) const;
  // Throws LayoutError when the key is already there.
  void Put(int32_t key, Value value);
  template <class V>
  void Put(KeyType key, V v) {
    Put(static_cast<int32_t>(key), Value(std::move(v)));
  }
  void Save(LayoutWriter& writer, engine::GameObject* root) const;

  std::string name;
  int32_t type = 0;
  glm::vec3 pos{0};
  glm::vec3 angle{0};
  glm::vec2 size{0};
  // One entry per key, in the order the keys were put (the writer keeps that order).
  std::vector<std::pair<int32_t, Value>> values;
  std::vector<CtrlInfo> childs;
  std::optional<ScriptInfo> script;
};

// A whole layout file.
struct LayoutFile {
  std::string styleName;
  bool addBG = false;
  int32_t recordType = 0;
  std::vector<GUILoadInfo> preloads;
  CtrlInfo root;
};

// The whole file, or LayoutError (wrong magic, short file, bad count, key twice, too deep).
LayoutFile ReadLayout(std::string_view bytes);
// Writes the file; repeated preload entries (same name and type) are written once, in the place
// of their first occurrence. With a root (saving a live window) object parameters take the path
// of the object they found, and one that found none is a LayoutError; without a root their
// paths are written as read.
std::string WriteLayout(const LayoutFile& file, engine::GameObject* root = nullptr);

// The parameter record of a script binding.
LuaSerial ReadLuaSerial(LayoutReader& reader);
void WriteLuaSerial(LayoutWriter& writer, LuaSerial& value, engine::GameObject* root);

using engine::PathFromRoot;

// Path helpers of the authoring tool.
std::string GetFileNameParent(std::string fullPath);
std::string GetFullName(std::string fullPath);
std::string GetFileName(std::string fullPath);

}  // namespace ui
