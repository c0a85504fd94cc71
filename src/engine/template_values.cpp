/*
 * Reads reference, colour and material fields when a template is being read, and hands reference
 * handles to the field visitor on other passes too. A "\x01" preset before a Get marks a field the
 * template lacks, so the current value survives. References keep just their path until
 * ObjectRef::Get first needs the object.
 */
#include "engine/template_values.h"

#include <charconv>
#include <cmath>

#include "engine/component_fields.h"
#include "engine/object_template.h"

namespace engine {

GameObject* ObjectRef::Get(const Component& owner) {
  if (!resolved_) {
    // Set before the search, so a miss is final too: later calls return the empty handle without
    // searching again.
    resolved_ = true;
    if (path_ == "/") {
      handle_ = &owner.gameObject();
    } else if (!path_.empty()) {
      Transform* t = owner.transform().Find(path_);
      if (!t) t = owner.transform().root()->Find(path_);
      if (t) handle_ = &t->gameObject();
    }
  }
  return handle_.Get();
}

namespace {

// Reads a list of texts only when the template has the field (a missing one keeps the value).
bool ReadTexts(TemplateFields& t, std::string_view key, std::vector<std::string>& out) {
  out = {"\x01"};
  t.Get(key, out);
  return !(out.size() == 1 && out[0] == "\x01");
}

bool ParseColor(std::string_view text, glm::vec4& out) {
  size_t from = 0;
  for (int n = 0; n < 4; ++n) {
    size_t to = text.find(':', from);
    // A separator must be missing at the fourth number and only there: "1:0:0" fails at n = 2, a
    // fifth part at n = 3.
    if ((to == std::string_view::npos) != (n == 3)) return false;
    if (to == std::string_view::npos) to = text.size();
    const char* end = text.data() + to;
    auto [ptr, ec] = std::from_chars(text.data() + from, end, out[n]);
    // Refuses empty parts, trailing characters, and the "inf" and "nan" that from_chars accepts.
    if (ec != std::errc() || ptr != end || !std::isfinite(out[n])) return false;
    from = to + 1;
  }
  return true;
}

}  // namespace

void RefField(Fields& f, std::string_view key, ObjectRef& ref) {
  if (TemplateFields* t = f.reading()) {
    std::string path = "\x01";
    t->Get(key, path);
    if (path != "\x01") ref = ObjectRef::AtPath(std::move(path));
  }
  f.Handle(ref.handle_);
}

void RefListField(Fields& f, std::string_view key, std::vector<ObjectRef>& refs) {
  std::vector<std::string> paths;
  if (TemplateFields* t = f.reading(); t && ReadTexts(*t, key, paths)) {
    refs.clear();
    for (std::string& p : paths) refs.push_back(ObjectRef::AtPath(std::move(p)));
  }
  for (ObjectRef& r : refs) f.Handle(r.handle_);
}

void ColorListField(Fields& f, std::string_view key, std::vector<glm::vec4>& colors) {
  TemplateFields* t = f.reading();
  std::vector<std::string> texts;
  if (!t || !ReadTexts(*t, key, texts)) return;
  colors.clear();
  for (const std::string& text : texts) {
    glm::vec4 c;
    if (!ParseColor(text, c)) return t->Fail("colour '" + text + "' is not r:g:b:a");
    colors.push_back(c);
  }
}

void MaterialField(Fields& f, std::string_view key, std::shared_ptr<Material>& material) {
  TemplateFields* t = f.reading();
  if (!t) return;
  std::string text = "\x01";
  t->Get(key, text);
  if (text == "\x01") return;
  if (text.empty()) return void(material.reset());
  const size_t colon = text.find(':');
  // Without a colon the npos length takes the whole text as the name; "a:b:c" gives name "a" and
  // shader "b:c".
  material = std::make_shared<Material>(text.substr(0, colon));
  if (colon != std::string::npos) material->shader = text.substr(colon + 1);
}

}  // namespace engine
