#include "resources/component_types.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/bones.h"
#include "engine/object_template.h"
#include "resources/change_texture.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"

namespace resources {

namespace {

// "a:b:c" -> its parts.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(':', from)) != std::string::npos; from = at + 1) out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

bool Number(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end != nullptr && *end == '\0';
}

// Clips of a model's player: "name:length:wrapMode"; events: "clip:time:function[:parameter]".
void ReadAnimation(engine::Animation& a, engine::TemplateFields& f) {
  f.Get("clip", a.clip);
  f.Get("playAutomatically", a.playAutomatically);
  std::vector<std::string> clips, events;
  f.Get("clips", clips);
  f.Get("events", events);
  std::map<std::string, std::shared_ptr<engine::AnimationClip>> made;
  for (const std::string& c : clips) {
    const auto parts = Split(c);
    float length = 0, wrap = 0;
    if (parts.size() != 3 || parts[0].empty() || !Number(parts[1], length) || !Number(parts[2], wrap))
      return f.Fail("clip '" + c + "' is not name:length:wrapMode");
    auto clip = std::make_shared<engine::AnimationClip>(parts[0]);
    clip->length = length;
    clip->wrapMode = static_cast<int>(wrap);
    made[parts[0]] = clip;
  }
  for (const std::string& e : events) {
    const auto parts = Split(e);
    float time = 0;
    if (parts.size() < 3 || parts.size() > 4 || !made.count(parts[0]) || !Number(parts[1], time))
      return f.Fail("event '" + e + "' is not clip:time:function[:parameter] of a listed clip");
    made[parts[0]]->events.push_back({time, parts[2], parts.size() == 4 ? parts[3] : std::string()});
  }
  for (const std::string& c : clips) {
    const std::string name = Split(c)[0];
    auto& ev = made[name]->events;
    std::stable_sort(ev.begin(), ev.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    a.AddClip(made[name], name);
  }
}

// Anchors: "name=path below the model".
void ReadBones(engine::RoleBonePos& b, engine::TemplateFields& f) {
  std::vector<std::string> bones;
  f.Get("bones", bones);
  for (const std::string& entry : bones) {
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || !b.SetBone(entry.substr(0, eq), entry.substr(eq + 1)))
      return f.Fail("bone '" + entry + "' is not anchor=path");
  }
}

}  // namespace

void RegisterComponentTypes() {
  auto& types = engine::ComponentTypes::Instance();
  types.Register<ChangeTexture>("ChangeTexture", [](ChangeTexture& c, engine::TemplateFields& f) {
    f.Get("changeImageName", c.changeImageName);
    f.Get("texcolor", c.texcolor);
  });
  types.Register<FormBgLoad>("FormBgLoad", [](FormBgLoad& c, engine::TemplateFields& f) {
    f.Get("NeedLoadAtlasName", c.NeedLoadAtlasName);
    f.Get("SpriteName", c.SpriteName);
  });
  types.Register<loadPrefab>("loadPrefab", [](loadPrefab& c, engine::TemplateFields& f) {
    f.Get("Path", c.Path);
    f.Get("loadPos", c.loadPosPath);
  });
  types.Register<engine::Animation>("Animation", ReadAnimation);
  types.Register<engine::RoleBonePos>("RoleBonePos", ReadBones);
}

}  // namespace resources
