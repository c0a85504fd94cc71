/*
 * Converts a LayoutFile to line-based text and back. Reading cuts each line into words, then walks
 * the lines with one cursor, recursing for nested nodes; writing recurses over the same tree. Both
 * directions share the name tables and EncodingOf, which picks the field of a value that a key
 * uses, so a change on one side has to be matched on the other. Bad input ends in a LayoutError.
 */
#include "ui/layout_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <sstream>
#include <vector>

namespace ui {
namespace {

struct Named {
  const char* name;
  int32_t value;
};

// These names are words of the text format: respelling one, odd spellings included, makes existing
// texts that use it unreadable. The tables are filled during start-up, so static initialisers in
// other source files must not read or write layouts.
const std::vector<Named> kGuiTypes = {
    {"GUI_CONTROL", 0}, {"GUI_IMAGE", 1}, {"GUI_SPRITE", 2}, {"GUI_STATIC", 3}, {"GUI_BUTTON", 4},
    {"GUI_CHECKBOX", 5}, {"GUI_RADIO", 6}, {"GUI_RADIOGROUP", 7}, {"GUI_TAB", 8},
    {"GUI_TABGROUP", 9}, {"GUI_INPUT", 10}, {"GUI_SPIN", 11}, {"GUI_ASYNCGRID", 12},
    {"GUI_FORM", 13}, {"GUI_HALFFORM", 14}, {"GUI_THINFORM", 15}, {"GUI_FULLFORM", 16},
    {"GUI_DIALOG", 17}, {"GUI_MSGBOX", 18}, {"GUI_TABLE", 19}, {"GUI_SCROLLVIEW", 20},
    {"GUI_PLAN", 21}, {"GUI_PANEL", 22}, {"GUI_TITTLE", 23}, {"GUI_DRAGSCROLLVIEW", 24},
    {"GUI_MODEL", 25}, {"GUI_DRAGDROPITEM", 26}, {"GUI_BG", 27}, {"GUI_LEFTTAB", 100},
    {"GUI_RIGHTTAB", 101}, {"GUI_TOPTAB", 102}, {"GUI_BOTTOMTAB", 103}, {"GUI_ICONBTN", 104},
    {"GUI_IMGBTN", 105}, {"GUI_ITEMICON", 106}, {"GUI_EQUIPICON", 107}, {"GUI_HEADICON", 108},
    {"GUI_ANCHOR", 109}, {"GUI_SOUND", 110}, {"GUI_PRESS", 111}, {"GUI_ClearChild", 112},
    {"GUI_URLLABEL", 113}};

// Here the number is the position in the list: SHOW is 0 and LEVEL is 25. A name put in the middle
// would renumber the keys after it, so new ones belong at the end.
const std::vector<Named> kKeys = [] {
  static const char* names[] = {
      "SHOW", "SHOW1", "SHOW2", "MOVE", "MOVE1", "MOVE2", "MOVE3", "MOVE4", "VECTOR3_1",
      "VECTOR3_2", "VECTOR3_3", "VECTOR3_4", "VECTOR3_5", "VECTOR3_6", "VECTOR3_7", "VECTOR3_8",
      "VECTOR3_9", "VECTOR3_10", "IMAGE", "TEXT", "SCRIPT", "BIND", "CALL", "ANIM", "SOUND",
      "LEVEL", "INDEX", "INDEX1", "INDEX2", "INDEX3", "UIATLASNAME", "UIATLASNAME1",
      "UIATLASNAME2", "UISPRITENAME", "UISPRITENAME1", "UISPRITENAME2", "UISPRITENAME3",
      "UISPRITETYPE", "UISPRITETYPE1", "UISPRITETYPE2", "UISPRITETYPE3", "UISPRITEDEPTH",
      "UISPRITEDEPTH1", "UISPRITEDEPTH2", "UISPRITEDEPTH3", "UISPRITEPIVOT", "UISPRITEPIVOT1",
      "UISPRITEPIVOT2", "UISPRITEPIVOT3", "UISPRITEPIVOT4", "FONTNAME", "UILABELDEPTH",
      "UILABELDEPTH1", "UILABELSIZE", "UILABELMAXWIDTH", "UILABELPIVOT", "UILABELPIVOT1",
      "UILABELPIVOT2", "UILABELPIVOT3", "UILABELPIVOT4", "GRIDWIDTH", "GRIDHEIGHT", "GRIDLIMIT",
      "PANELDEPTH", "PACKEDTEX", "UILABELBASEINDEX", "BOXCENTER", "BOXSIZE", "RADIOCOUNT",
      "TABLECOLUMNS", "TABLEPIVOT", "TABLEPADDING", "COLOR", "ARANGEMENT", "SPRITEFILLDIR",
      "CLIPTYPE", "CELLALIGNMENT", "PIVOT", "BIND2", "MOVEMENT", "TABDIRECTION",
      "UILABELBASEINDEX1", "UISPRITETYPE4", "UISPRITEDEPTH4", "UISPRITENAME4", "SHOW3",
      "UILABELBASEINDEX2", "COLORGRATOP", "COLORGRABOT", "APPLYGRA", "UIATLASNAME3"};
  std::vector<Named> v;
  // The bound must equal the number of names: a smaller one drops the last names, a larger one
  // reads past the array.
  for (int32_t i = 0; i < 91; ++i) v.push_back({names[i], i});
  return v;
}();

const std::vector<Named> kResTypes = {{"IMAGE", 0}, {"ATLAS", 1},   {"PREFAB", 2}, {"SOUND", 3},
                                      {"SCRIPT", 4}, {"PACKTEX", 5}, {"EFFECT", 6}, {"ANIMATION", 7}};
const std::vector<Named> kRecords = {{"NONE", 0}, {"MAIN", 1}, {"SUB", 2}};
const std::vector<Named> kValTypes = {
    {"OBJECT", 0}, {"BOOL", 1}, {"INT", 2}, {"FLOAT", 3}, {"STRING", 4}, {"COLOR", 5},
    {"VECTOR2", 6}, {"VECTOR3", 7}, {"VECTOR4", 8}, {"RECT", 9}, {"CURVE", 10},
    {"SCENEOBJECT", 11}, {"LABELWIDGET", 12}, {"SPRITEWIDGET", 13}, {"TEXTUREWIDGET", 14},
    {"GUIBUTTON", 15}, {"GUIIMAGE", 16}, {"GUILABEL", 17}, {"GUIRADIO", 18},
    {"GUIRADIOGROUP", 19}, {"GUISCROLLVIEW", 20}, {"GUISPIN", 21}, {"GUITAB", 22},
    {"GUITABGROUP", 23}, {"GUITABLE", 24}, {"GUIGRID", 25}, {"GUISPRITE", 26}, {"GUITITTLE", 27},
    {"MOBUICLICKBUTTON", 28}, {"GUIINPUT", 29}, {"GUIICONBTN", 30}, {"GUIPLAN", 31},
    {"GUIMODEL", 32}, {"CHANGETEXTURE", 33}, {"GRIDWIDGET", 34}, {"GUICHECKBOX", 35},
    {"RADIOBUTTONGROUP", 36}, {"GUIDRAGDROPITEM", 37}, {"SPRITEANIMWIDGET", 38},
    {"TABLEWIDGET", 39}, {"GUIANCHOR", 40}, {"DRAGSCROLLWIDGET", 41}, {"GUISOUND", 42},
    {"GUIPRESS", 43}, {"GUICLEARCHILD", 44}, {"GUIURLLABEL", 45}};

std::string NameOf(const std::vector<Named>& table, int32_t v) {
  for (const Named& n : table)
    if (n.value == v) return n.name;
  // Falls back to digits, which Value reads back through Int, so an unlisted number such as 99
  // survives a round trip.
  return std::to_string(v);
}

// Escapes what Split undoes: a quote, a backslash and a newline, which would otherwise end the
// statement. Tabs and carriage returns stay raw, since Split keeps them inside quotes.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\', out += c;
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out + '"';
}

// The shortest text that reads back as the same float (subnormals included); a NaN other than
// the plain quiet one keeps its bits as "nan:0x7fc00001".
constexpr uint32_t kQuietNaN = 0x7fc00000;

// The #010x format gives 0x and eight hex digits, so the sign bit is kept too: a negative quiet
// NaN becomes nan:0xffc00000. Infinities take the first path.
std::string Num(float f) {
  if (!std::isnan(f)) return fmt::format("{}", f);
  const uint32_t bits = std::bit_cast<uint32_t>(f);
  return bits == kQuietNaN ? "nan" : fmt::format("nan:{:#010x}", bits);
}

// Reads one text, once: the constructor fills lines_, then Parse and Node move pos_ forward over
// it. lines_ does not change after construction, so references into it stay valid across the
// recursion.
class Parser {
 public:
  explicit Parser(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
      // Counts blank and comment lines too, so messages give the number an editor shows.
      ++no;
      std::vector<std::string> words = Split(line, no);
      if (!words.empty()) lines_.push_back({no, std::move(words)});
    }
  }

  LayoutFile Parse() {
    LayoutFile f;
    bool haveRoot = false;
    while (pos_ < lines_.size()) {
      const auto& [no, w] = lines_[pos_];
      line_ = no;
      const std::string& op = w[0];
      // Want runs first in these comma expressions and throws on a wrong word count, which keeps
      // the index after it in range. A repeated style, bg or record overwrites the earlier one;
      // preloads add up.
      if (op == "style") Want(w, 2), f.styleName = w[1];
      else if (op == "bg") Want(w, 2), f.addBG = Bool(w[1]);
      else if (op == "record") Want(w, 2), f.recordType = Value(kRecords, w[1]);
      else if (op == "preload")
        Want(w, 3), f.preloads.push_back({static_cast<GUIResType>(Value(kResTypes, w[1])), w[2]});
      else if (op == "node") {
        if (haveRoot) Fail("a second root node");
        // Node leaves pos_ just past the root's end line, so the shared step below must be skipped
        // or the statement after the root would be lost.
        f.root = Node();
        haveRoot = true;
        continue;
      } else Fail("unknown statement " + op);
      ++pos_;
    }
    if (!haveRoot) throw LayoutError("layout text has no root node");
    return f;
  }

 private:
  struct Line {
    int no;
    std::vector<std::string> words;
  };

  [[noreturn]] void Fail(const std::string& why) const {
    throw LayoutError(fmt::format("line {}: {}", line_, why));
  }
  void Want(const std::vector<std::string>& w, size_t n) const {
    if (w.size() != n) Fail(fmt::format("{} takes {} values", w[0], n - 1));
  }

  std::vector<std::string> Split(const std::string& line, int no) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
      // Reached only at the start of a word, so a#b stays one bare word and a # inside quotes is
      // text.
      if (c == '#') break;
      std::string word;
      if (c == '"') {
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char d = line[i++];
          if (d == '"') { closed = true; break; }
          // After a backslash only n is special; another character stands for itself. A backslash
          // that ends the line is kept, and the string is then reported as unclosed.
          if (d == '\\' && i < line.size()) {
            char e = line[i++];
            word += e == 'n' ? '\n' : e;
          } else {
            word += d;
          }
        }
        if (!closed) throw LayoutError(fmt::format("line {}: unclosed string", no));
      } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
      }
      out.push_back(std::move(word));
    }
    return out;
  }

  // from_chars stops at the first character that does not fit, so the end check is what refuses
  // 12a. A number outside int32_t fails through ec.
  int32_t Int(const std::string& s) const {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) Fail("not a whole number: " + s);
    return v;
  }
  float Float(const std::string& s) const {
    const char* end = s.data() + s.size();
    if (s == "nan") return std::bit_cast<float>(kQuietNaN);
    // The digits start after the six characters of nan:0x. The bits must really form a NaN:
    // nan:0x3f800000, which is 1.0, is refused, so ordinary numbers have just the decimal form.
    if (s.starts_with("nan:0x")) {
      uint32_t bits = 0;
      auto [p, ec] = std::from_chars(s.data() + 6, end, bits, 16);
      if (ec == std::errc() && p == end && std::isnan(std::bit_cast<float>(bits))) return std::bit_cast<float>(bits);
    } else {
      // from_chars, unlike strtof, takes subnormals as the numbers they are.
      float f = 0;
      auto [p, ec] = std::from_chars(s.data(), end, f);
      // Refuses the NaN spellings that from_chars knows, such as -nan, so a NaN enters only by the
      // two forms above.
      if (ec == std::errc() && p == end && !std::isnan(f)) return f;
    }
    Fail("not a number: " + s);
  }
  bool Bool(const std::string& s) const {
    if (s == "true") return true;
    if (s == "false") return false;
    Fail("not true or false: " + s);
  }
  // Names are tried first, then digits, the reverse of NameOf: GUI_TAB and 8 give the same kind. A
  // misspelt name therefore ends in the whole-number error.
  int32_t Value(const std::vector<Named>& table, const std::string& s) const {
    for (const Named& n : table)
      if (s == n.name) return n.value;
    return Int(s);
  }
  std::vector<float> Floats(const std::vector<std::string>& w, size_t from, size_t n) const {
    if (w.size() != from + n) Fail(fmt::format("{} takes {} numbers", w[0], n + from - 1));
    std::vector<float> out;
    for (size_t i = from; i < w.size(); ++i) out.push_back(Float(w[i]));
    return out;
  }

  // Reads one node from its head line at pos_ and leaves pos_ after the matching end. With node A,
  // node B, end, end, the inner call takes the first end and returns B, and the outer one takes
  // the second.
  CtrlInfo Node() {
    const auto& head = lines_[pos_].words;
    if (head.size() != 3) Fail("node takes a name and a kind");
    CtrlInfo n;
    n.name = head[1];
    n.type = Value(kGuiTypes, head[2]);
    ++pos_;
    while (pos_ < lines_.size()) {
      const auto& [no, w] = lines_[pos_];
      line_ = no;
      const std::string& op = w[0];
      if (op == "end") {
        ++pos_;
        return n;
      }
      if (op == "node") {
        n.childs.push_back(Node());
        continue;
      }
      if (op == "pos") {
        auto f = Floats(w, 1, 3);
        n.pos = {f[0], f[1], f[2]};
      } else if (op == "angle") {
        auto f = Floats(w, 1, 3);
        n.angle = {f[0], f[1], f[2]};
      } else if (op == "size") {
        auto f = Floats(w, 1, 2);
        n.size = {f[0], f[1]};
      } else if (op == "key") {
        if (w.size() < 3) Fail("key takes a key and a value");
        int32_t key = Value(kKeys, w[1]);
        // Qualified because the member function Value hides the type of that name inside the
        // class.
        ui::Value v;
        // The key alone decides how many words follow and which field is filled; the text does not
        // state the encoding. A Vec2 key needs four words: key, its name and two numbers.
        switch (EncodingOf(key)) {
          case ValueEncoding::Bool: Want(w, 3), v.valBool = Bool(w[2]); break;
          case ValueEncoding::Int: Want(w, 3), v.valInt = Int(w[2]); break;
          case ValueEncoding::Float: Want(w, 3), v.valFlt = Float(w[2]); break;
          case ValueEncoding::String: Want(w, 3), v.valStr = w[2]; break;
          case ValueEncoding::Vec2: { auto f = Floats(w, 2, 2); v.valVec = {f[0], f[1]}; break; }
          case ValueEncoding::Vec3: { auto f = Floats(w, 2, 3); v.valVec3 = {f[0], f[1], f[2]}; break; }
          case ValueEncoding::Color: { auto f = Floats(w, 2, 4); v.valColor = {f[0], f[1], f[2], f[3]}; break; }
        }
        try {
          n.Put(key, std::move(v));
        } catch (const LayoutError& e) {
          Fail(e.what());
        }
      } else if (op == "script") {
        Want(w, 3);
        // emplace replaces an earlier script of this node together with its params, so the last
        // script statement wins.
        n.script.emplace();
        n.script->luaFile = w[1];
        n.script->luaClass = w[2];
      } else if (op == "param") {
        if (!n.script) Fail("param before script");
        Want(w, 4);
        LuaSerial p;
        p.name = w[1];
        p.type = Value(kValTypes, w[2]);
        switch (static_cast<LuaValType>(p.type)) {
          case LuaValType::BOOL: p.bVal = Bool(w[3]); break;
          case LuaValType::INT: p.iVal = Int(w[3]); break;
          case LuaValType::FLOAT: p.fVal = Float(w[3]); break;
          default: p.strVal = w[3]; break;
        }
        n.script->luaParams.push_back(std::move(p));
      } else {
        Fail("unknown statement " + op);
      }
      ++pos_;
    }
    Fail("node " + n.name + " has no end");
  }

  std::vector<Line> lines_;
  size_t pos_ = 0;
  int line_ = 0;
};

// Compares bits because -0 == 0 holds for floats: -0 has the bits 0x80000000 and so counts as not
// zero. The vector type needs a static length() and 32-bit components.
template <class V>
bool AllZeroBits(const V& v) {
  for (int i = 0; i < V::length(); ++i)
    if (std::bit_cast<uint32_t>(v[i]) != 0) return false;
  return true;
}

// The indent, two spaces a level, is for people; Split skips it. Children come last here, though
// Node takes statements in any order, except that a param needs its script first.
void WriteNode(std::string& out, const CtrlInfo& n, int depth) {
  std::string pad(depth * 2, ' ');
  out += fmt::format("{}node {} {}\n", pad, Quote(n.name), NameOf(kGuiTypes, n.type));
  std::string in = pad + "  ";
  // Left out only when every bit is zero, so that -0 is written.
  if (!AllZeroBits(n.pos)) out += fmt::format("{}pos {} {} {}\n", in, Num(n.pos.x), Num(n.pos.y), Num(n.pos.z));
  if (!AllZeroBits(n.angle))
    out += fmt::format("{}angle {} {} {}\n", in, Num(n.angle.x), Num(n.angle.y), Num(n.angle.z));
  if (!AllZeroBits(n.size)) out += fmt::format("{}size {} {}\n", in, Num(n.size.x), Num(n.size.y));
  for (const auto& [key, v] : n.values) {
    std::string value;
    switch (EncodingOf(key)) {
      case ValueEncoding::Bool: value = v.valBool ? "true" : "false"; break;
      case ValueEncoding::Int: value = std::to_string(v.valInt); break;
      case ValueEncoding::Float: value = Num(v.valFlt); break;
      case ValueEncoding::String: value = Quote(v.valStr); break;
      case ValueEncoding::Vec2: value = Num(v.valVec.x) + " " + Num(v.valVec.y); break;
      case ValueEncoding::Vec3: value = Num(v.valVec3.x) + " " + Num(v.valVec3.y) + " " + Num(v.valVec3.z); break;
      case ValueEncoding::Color:
        value = Num(v.valColor.r) + " " + Num(v.valColor.g) + " " + Num(v.valColor.b) + " " + Num(v.valColor.a);
        break;
    }
    out += fmt::format("{}key {} {}\n", in, NameOf(kKeys, key), value);
  }
  if (n.script) {
    out += fmt::format("{}script {} {}\n", in, Quote(n.script->luaFile), Quote(n.script->luaClass));
    for (const LuaSerial& p : n.script->luaParams) {
      std::string value;
      switch (static_cast<LuaValType>(p.type)) {
        case LuaValType::BOOL: value = p.bVal ? "true" : "false"; break;
        case LuaValType::INT: value = std::to_string(p.iVal); break;
        case LuaValType::FLOAT: value = Num(p.fVal); break;
        default: value = Quote(p.strVal); break;
      }
      out += fmt::format("{}  param {} {} {}\n", in, Quote(p.name), NameOf(kValTypes, p.type), value);
    }
  }
  for (const CtrlInfo& c : n.childs) WriteNode(out, c, depth + 1);
  out += pad + "end\n";
}

}  // namespace

LayoutFile LayoutFromText(std::string_view text) { return Parser(text).Parse(); }

// The root is written even when it holds nothing, because reading fails without a root node.
std::string LayoutToText(const LayoutFile& f) {
  std::string out;
  out += "style " + Quote(f.styleName) + "\n";
  out += std::string("bg ") + (f.addBG ? "true" : "false") + "\n";
  out += "record " + NameOf(kRecords, f.recordType) + "\n";
  for (const GUILoadInfo& p : f.preloads)
    out += "preload " + NameOf(kResTypes, static_cast<int32_t>(p.type)) + " " + Quote(p.name) + "\n";
  WriteNode(out, f.root, 0);
  return out;
}

}  // namespace ui
